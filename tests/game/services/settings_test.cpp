#include "engine/application.h"
#include "engine/canvas/widget.h"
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

// There is no web site: each link of the settings shows a page of the game's own, and the mail says where it goes.
TEST_F(SettingsTest, SupportAndRatingShowTheirPagesAndTheMailSaysWhereItGoes) {
    Play("tap settingsButton \n tap supportButton \n until mailButton \n tap mailButton \n wait 0.5");
    ASSERT_EQ(Phone().OpenedLinks.size(), 1u);
    EXPECT_TRUE(Phone().OpenedLinks.front().starts_with("mailto:support@brackwold.example?")) << Phone().OpenedLinks[0];
    EXPECT_TRUE(Shows("support@brackwold.example"));
    Play("key back \n tap rateUsButton \n until page \n expect No store sells this version");
    EXPECT_EQ(Phone().OpenedLinks.size(), 1u) << "nothing is opened in the browser";
}

TEST_F(SettingsTest, OpenFromThePauseMenuOfARunThatKeepsTheScreenAwake) {
    EXPECT_FALSE(Resolve<Application>().KeepsScreenAwake());
    Play("run \n tap pauseButton \n tap settingsBtn \n tap musicButton");

    EXPECT_EQ(Resolve<IAudioService>().MusicVolume(), 0);
    EXPECT_TRUE(Resolve<Application>().KeepsScreenAwake());
}

// Signed in, in a debug build, on a savegame whose id wraps to three lines, every part of the settings shows at once;
// none may run into the one below it.
TEST_F(SettingsTest, EveryPartStandsClearOfTheNextWhenAllShowAtOnce) {
    if (!BRACKWOLD_DEBUG)
        GTEST_SKIP() << "Only a debug build has the debug savegames";
    Play("tap settingsButton \n tap debugSavegameButton \n tap Late game: chapter 35, hard 9 \n wait 3 \n key back \n"
         "until playButton \n tap settingsButton \n until logoutButton \n wait 1");
    const Widget* above = nullptr;
    for (Node* child : Find("authentication")->Parent()->Children()) {
        // The title and the close button sit over the frame, out of the column.
        if (!child->IsActive() || child->Name() == "header" || child->Name() == "closeButton")
            continue;
        const Widget& part = Widget::Of(*child);
        if (above)
            EXPECT_GE(above->WorldRect().Min.Y + 1, part.WorldRect().Max.Y)
                << child->Name() << " runs into the part above, by "
                << part.WorldRect().Max.Y - above->WorldRect().Min.Y;
        above = &part;
    }
}

} // namespace

} // namespace brackwold
