#include "engine/application.h"
#include "game/app/audio/i_audio_service.h"
#include "game/app/vibration/i_vibration_service.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/services/performance/i_performance_service.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

using SettingsTest = GameTest;

TEST_F(SettingsTest, SurviveARestart) {
    const bool vibrated = Resolve<IVibrationService>().VibrationEnabled();
    Play("tap settingsButton \n tap musicButton \n tap sfxButton \n tap sfxButton \n tap performanceToggle \n"
         "tap vibrationToggle \n restart");

    EXPECT_EQ(Resolve<IAudioService>().MusicVolume(), 0);
    EXPECT_EQ(Resolve<IAudioService>().SfxVolume(), 1);
    EXPECT_NE(Resolve<IVibrationService>().VibrationEnabled(), vibrated);
    EXPECT_TRUE(Resolve<IPerformanceService>().PerformanceModeEnabled());
    EXPECT_EQ(Resolve<Application>().TargetFrameRate(), 30);
}

TEST_F(SettingsTest, TheCommunityPaysOnceEvenIfThePlayerLeavesAtOnce) {
    Play("currency Gems 0 \n tap settingsButton \n tap joinCommunity \n restart \n holds Gems 100 \n"
         "tap settingsButton \n tap joinCommunity \n wait 1 \n holds Gems 100");
}

TEST_F(SettingsTest, ChoosingALanguageKeepsUnsavedProgress) {
    Play("currency Gems 77 \n tap settingsButton \n tap languageButton \n tap English \n wait 2 \n"
         "tap settingsButton \n holds Gems 77");
}

TEST_F(SettingsTest, OpenFromThePauseMenuOfARunThatKeepsTheScreenAwake) {
    EXPECT_FALSE(Resolve<Application>().KeepsScreenAwake());
    Play("run \n tap pauseButton \n tap settingsBtn \n tap musicButton");

    EXPECT_EQ(Resolve<IAudioService>().MusicVolume(), 0);
    EXPECT_TRUE(Resolve<Application>().KeepsScreenAwake());
}

} // namespace

} // namespace brackwold
