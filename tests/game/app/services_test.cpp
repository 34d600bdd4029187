#include "base/inject/container.h"
#include "base/log/log.h"
#include "base/text/strings.h"
#include "base/text/url.h"
#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_mixer.h"
#include "game/app/audio/i_audio_service.h"
#include "game/app/links/i_deep_link_service.h"
#include "game/app/logging/crash_report_logger.h"
#include "game/app/platform/device_identity.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/app/support/i_email_utility.h"
#include "game/online/cloud/i_cloud_sdk_service.h"
#include "game/persistence/flags/i_flags_persistence.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "playtest/core/scenes.h"
#include "playtest/core/script.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

class AdventurePanelView;
class ArenaTowerPanelView;
class DungeonEventPanelView;
class GuildMissionsPanelView;
class LoginStreakPanelView;
class ShopPanelView;

namespace {

using ServicesTest = GameTest;

TEST_F(ServicesTest, EveryEffectHasASoundThatNeverStacks) {
    auto& audio = Resolve<IAudioService>();
    auto& mixer = Resolve<AudioMixer>();
    for (const SfxClipType type : EnumValues<SfxClipType>()) {
        const std::vector<SoundRef> variants = mixer.Catalog().VariantsOf(ToSnakeCase(EnumName(type)));
        ASSERT_EQ(variants.empty(), type == SfxClipType::None) << EnumName(type);
    }
    const SoundRef last = mixer.Catalog().VariantsOf("level_up").back();
    for (int repeat = 0; repeat < 4; ++repeat) {
        audio.PlaySfx(SfxClipType::LevelUp, 99);
        Step(4);
        EXPECT_EQ(mixer.CountPlaying(last), 1);
    }
}

// How a run goes is told by one jingle at a time: the wave that ends a chapter also finishes a quest, and a fall in an
// event ends its wave, yet only the weightiest of what comes together sounds.
TEST_F(ServicesTest, OneAnnouncementSoundsAtATime) {
    auto& audio = Resolve<IAudioService>();
    const auto& mixer = Resolve<AudioMixer>();
    const auto sounding = [&] {
        std::string names;
        for (const char* name : {"quest_complete", "complete_wave", "complete_chapter", "game_over"})
            names += mixer.CountPlaying(name) > 0 ? std::string(names.empty() ? "" : " ") + name : "";
        return names;
    };
    struct Case {
        std::vector<SfxClipType> Played;
        std::string Heard;
    };
    const Case cases[] = {
        {{SfxClipType::QuestComplete, SfxClipType::CompleteWave}, "complete_wave"},
        {{SfxClipType::CompleteWave, SfxClipType::QuestComplete}, "complete_wave"},
        {{SfxClipType::GameOver, SfxClipType::CompleteWave, SfxClipType::QuestComplete}, "game_over"},
        {{SfxClipType::CompleteWave, SfxClipType::CompleteChapter}, "complete_chapter"},
        {{SfxClipType::GameOver, SfxClipType::CompleteChapter}, "complete_chapter"},
    };
    for (const Case& each : cases) {
        for (const SfxClipType type : each.Played) {
            audio.PlaySfx(type);
            Step(12);
        }
        EXPECT_EQ(sounding(), each.Heard);
        audio.UnloadAudio();
        Step();
    }
    // Once it has ended, a lighter one sounds again; the finish-them call is no announcement.
    audio.PlaySfx(SfxClipType::CompleteWave);
    Step(240);
    audio.PlaySfx(SfxClipType::QuestComplete);
    audio.PlaySfx(SfxClipType::CompleteWave, 1);
    Step();
    EXPECT_EQ(sounding(), "quest_complete");
    EXPECT_EQ(mixer.CountPlaying("complete_wave_1"), 1);
}

// The counters at the top of the panels are buttons to the shop, and click like every other button.
TEST_F(ServicesTest, ACurrencyCounterClicksAsItOpensTheShop) {
    Play("chapter 2 \n wait 2 \n tap Coins/shopButton \n heard button_default");
}

TEST_F(ServicesTest, MusicWaitsForItsVolumeWhichIsRemembered) {
    Resolve<IAudioService>().SetMusicVolume(0);
    Restart();
    auto& audio = Resolve<IAudioService>();
    auto& mixer = Resolve<AudioMixer>();
    audio.PlayMusic(MusicType::GameplayMenu);
    audio.PauseMusic(false);
    EXPECT_EQ(mixer.CountPlaying("music/gameplay_menu"), 0);
    audio.SetMusicVolume(0.5f);
    audio.PlayMusic(MusicType::GameplayMenu);
    EXPECT_EQ(mixer.CountPlaying("music/gameplay_menu"), 1);
    EXPECT_FLOAT_EQ(mixer.Decibels(MixerGroup::Music), -2.5f);
}

TEST_F(ServicesTest, LinksAreSplitIntoTheirCommandsAndMalformedOnesAreIgnored) {
    auto& links = Resolve<IDeepLinkService>();
    const brackwold::LogCapture log;
    for (const char* link : {"brk://brackwold", " ", "brk://brackwold?one#42", "brk://x?two#?three", "brk://b?",
                             "brk://brackwold?shop\x1b[2J"})
        links.ActivateDeepLink(link);
    links.ActivateDeepLink("brk://brackwold?" + std::string(5000, 'a'));
    EXPECT_EQ(links.DeeplinkUrls().Items(), (std::vector<DeepLink>{{"one", "42"}, {"two", ""}}));
    ASSERT_EQ(log.Warnings.size(), 4u);
    EXPECT_LT(log.Warnings.back().size(), 300u);
}

// Each command reaches the feature that it names, as `--link` gives it at launch and as a second start hands it over.
TEST(DeepLinks, EachCommandArrivesAtLaunchAndWhileRunning) {
    // The adventure takes its command and clears it, but opens only once the campaign reaches it.
    {
        Harness locked({.LaunchUrl = "brk://brackwold?adventureMode"});
        locked.Step();
        EXPECT_TRUE(locked.Resolve<IDeepLinkService>().DeeplinkUrls().Items().empty());
        EXPECT_FALSE(locked.Resolve<IPanelManagementService>().IsOpen<AdventurePanelView>());
    }
    // The arena takes its command and clears it, but opens its tower only once the campaign reaches it.
    {
        Harness locked({.LaunchUrl = "brk://brackwold?arenaMode"});
        locked.Step();
        EXPECT_TRUE(locked.Resolve<IDeepLinkService>().DeeplinkUrls().Items().empty());
        EXPECT_FALSE(locked.Resolve<IPanelManagementService>().IsOpen<ArenaTowerPanelView>());
    }
    // The login streak's link is used up before the streak unlocks, and opens its panel after.
    Harness streak({.LaunchUrl = "brk://brackwold?loginStreak"});
    streak.Step();
    EXPECT_TRUE(streak.Resolve<IDeepLinkService>().DeeplinkUrls().Items().empty());
    EXPECT_FALSE(streak.Resolve<IPanelManagementService>().IsOpen<LoginStreakPanelView>());
    RunScript(streak, "chapter 4");
    streak.Resolve<Application>().ActivateDeepLink("brk://brackwold?loginStreak");
    RunScript(streak, "wait 1");
    EXPECT_TRUE(streak.Resolve<IPanelManagementService>().IsOpen<LoginStreakPanelView>());
    // The shop is built: it opens, and clears the links.
    Harness game({.LaunchUrl = "brk://brackwold?shop"});
    game.Step();
    EXPECT_TRUE(game.Resolve<IDeepLinkService>().DeeplinkUrls().Items().empty());
    EXPECT_TRUE(game.Resolve<IPanelManagementService>().IsOpen<ShopPanelView>());
    game.Resolve<Application>().ActivateDeepLink("brk://brackwold?shop");
    game.Step();
    EXPECT_TRUE(game.Resolve<IDeepLinkService>().DeeplinkUrls().Items().empty());
    // A guild's invitation is answered on the main screen, here by saying that guilds open later, and clears them too.
    Harness invited({.LaunchUrl = "brk://brackwold?joinGuild#g-17"});
    invited.Step();
    EXPECT_TRUE(invited.Resolve<IDeepLinkService>().DeeplinkUrls().Items().empty());
    // The league event takes its link, and opens only for a player who has reached it.
    Harness early({.LaunchUrl = "brk://brackwold?dungeonMode"});
    early.Step();
    EXPECT_TRUE(early.Resolve<IDeepLinkService>().DeeplinkUrls().Items().empty());
    EXPECT_FALSE(early.Resolve<IPanelManagementService>().IsOpen<DungeonEventPanelView>());
    // So does the guild missions', which opens nothing for a player in no guild.
    Harness guildless({.LaunchUrl = "brk://brackwold?guildMissionMode"});
    guildless.Step();
    EXPECT_TRUE(guildless.Resolve<IDeepLinkService>().DeeplinkUrls().Items().empty());
    EXPECT_FALSE(guildless.Resolve<IPanelManagementService>().IsOpen<GuildMissionsPanelView>());
}

TEST_F(ServicesTest, TheUpdatePanelGreetsOnce) {
    Resolve<IFlagsPersistence>().SetUpdateNotification(true);
    EnterScene(*this, SceneIndex::Main);
    Tap("communityButton");
    Restart();
    EXPECT_FALSE(Find("communityButton"));
}

TEST(OutdatedBuild, IsToldToUpdateAndCannotDecline) {
    Assets content(std::map<std::string, std::string>{
        {"config/online/server.json", R"({"Release": {"MinimumVersionRequired": 999999}})"}});
    Harness game({.Content = &content});
    game.Reach("updateButton");
    game.Press(Key::Escape);
    game.Wait(1);
    EXPECT_TRUE(game.Find("updateButton"));
    EXPECT_FALSE(game.Find("closeButton"));

    // No store sells this build, so the button shows the game's own store page, and the panel waits behind it.
    RunScript(game,
              "tap updateButton \n until page \n expect No store sells this version \n tap closeButton \n wait 1");
    EXPECT_TRUE(game.Find("updateButton"));
}

TEST_F(ServicesTest, ASupportMailCarriesTheAccountTag) {
    Resolve<IFlagsPersistence>().IncrementAdsWatched();
    Resolve<IEmailUtility>().SendSupportEmail();
    ASSERT_EQ(Phone().OpenedLinks.size(), 1u);
    const std::string& link = Phone().OpenedLinks.front();
    EXPECT_NE(link.find("?subject=Brackwold%20Support%20ticket%20%23"), std::string::npos) << link;
    EXPECT_TRUE(link.ends_with("%0aN0%3a1")) << link;
}

/// A cloud that keeps the crash reports it is given.
struct ReportingCloud final : ICloudSdkService, ICrashReportClient {
    std::vector<std::string> Users;
    std::vector<std::string> History;
    std::vector<std::pair<std::string, std::string>> Reports;

    bool IsInitialized() const override { return true; }
    IRealtimeDatabaseClient* Database() override { return nullptr; }
    ISignInClient* SignIn() override { return nullptr; }
    IRemoteConfigClient* RemoteConfig() override { return nullptr; }
    IFunctionsClient* Functions() override { return nullptr; }
    IDocumentStoreClient* DocumentStore() override { return nullptr; }
    ICrashReportClient* CrashReports() override { return this; }
    const ReactiveProperty<bool>& IsReachable() const override { return AlwaysTrueProperty(); }
    void SetUserId(std::string id) override { Users.push_back(std::move(id)); }
    void Log(std::string line) override { History.push_back(std::move(line)); }
    void RecordException(std::string message, std::string stackTrace) override {
        Reports.emplace_back(std::move(message), std::move(stackTrace));
    }
};

TEST_F(ServicesTest, ErrorsFromAnywhereBecomeCrashReportsOfThePlayer) {
    ReportingCloud cloud;
    {
        Container scope(&InnermostScope());
        scope.BindInterfacesToInstance<ICloudSdkService>(cloud);
        scope.Create<CrashReportLogger>();
        EXPECT_EQ(cloud.Users, (std::vector{Resolve<DeviceIdentity>().Id(), Resolve<IPreferencesManager>().UserId()}));

        LogWarning("[Shop] The offer is late");
        LogError("[Shop] Cannot buy\nThe offer has ended");
        LogError("No details");
        scope.Dispose();
    }
    LogError("Not heard");
    EXPECT_EQ(TakeErrors().size(), 3u);
    EXPECT_EQ(cloud.History, std::vector<std::string>{"The offer has ended"});
    ASSERT_EQ(cloud.Reports.size(), 2u);
    EXPECT_EQ(cloud.Reports[0].first, "[Shop] Cannot buy");
    EXPECT_EQ(cloud.Reports[1].first, "No details");
    EXPECT_GT(std::ranges::count(cloud.Reports[0].second, '\n'), 3) << cloud.Reports[0].second;
    EXPECT_NE(
        cloud.Reports[0].second.find("ServicesTest_ErrorsFromAnywhereBecomeCrashReportsOfThePlayer_Test::TestBody"),
        std::string::npos)
        << "frames are named by their functions: " << cloud.Reports[0].second;
}

TEST(EscapeUrl, LeavesNothingThatCouldCutALinkShort) {
    EXPECT_EQ(EscapeUrl("#1 a+b/é\n&(x)~"), "%231%20a%2bb%2f%c3%a9%0a%26(x)~");
}

} // namespace

} // namespace brackwold
