#include "backend/store/i_backend_store.h"
#include "base/json/json.h"
#include "base/random/random.h"
#include "engine/scene/node.h"
#include "game/online/cloud/cloud_sdk_service.h"
#include "game/online/guilds/guild_savegame.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/guilds/i_guild_persistence.h"
#include "game/online/guilds/missions/i_guild_mission_model.h"
#include "game/online/guilds/missions/i_guild_missions_panel_model.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
#include "game/online/schedule/schedule_bundle_loader.h"
#include "game/online/schedule/schedule_override.h"
#include "game/online/social/i_social_model.h"
#include "playtest/steps/schedule_steps.h"
#include "tests/game/game_fixture.h"
#include "tests/game/online/later_bundle.h"

#include <algorithm>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace brackwold {

namespace {

/// The real game on its embedded service, whose schedule entry names the endless weekly missions: a founder plays.
class GuildMissionGameTest : public GameTest {
protected:
    GuildMissionGameTest() {
        Play("chapter 9 \n restart \n wait 2 \n found-guild Wolves");
        WaitUntil([this] { return Mission().Initialized().Value() && Mission().IsActive().Value(); }, "the mission");
    }

    IGuildMissionModel& Mission() { return Resolve<IGuildMissionModel>(); }
    IGuildPersistence& Guild() { return Resolve<IGuildPersistence>(); }
    int InboxSize() { return Resolve<ILocalInboxPersistence>().Messages().Count(); }
    bool IsShown(std::string_view node) {
        const Node* found = Find(node);
        return found && found->IsActive();
    }
    /// A week later the next mission runs, and the one that ended waits to be collected.
    void NextWeek(const std::string& ended) {
        Restart(TimeSpan::FromDays(7));
        WaitUntil([&] { return Mission().Initialized().Value() && Mission().Id().Value() != ended; },
                  "the next mission");
        WaitUntil([this] { return Mission().CanCollectReward().Value(); }, "the reward");
    }
    /// Each result that the missions panel shows from now on.
    const std::vector<GuildMissionResult>& WatchResults() {
        Resolve<IGuildMissionsPanelModel>()
            .OnShowRewards()
            .Subscribe([this](const GuildMissionResult& result) { _results.push_back(result); })
            .AddTo(Resolve<IDisposer>());
        return _results;
    }

    /// An operator's later bundle: the one in force, with league 1's first tier paying 407 tokens in place of the 40
    /// that the missions were played for, and `edit`'s changes; its entry.
    AssetBundleDto CacheALaterBundle(const std::function<void(Json&)>& edit = {}) {
        const std::vector<std::string> cached = Resolve<ScheduleBundleLoader>().CachedHolding("\"RewardsTier\"");
        EXPECT_EQ(cached.size(), 1u) << "the bundle the mission was played under";
        Json later = ParseJson(cached.front(), "bundle");
        later["LeagueSettings"][0]["RewardsTier"][0]["TokenReward"] = 407;
        if (edit)
            edit(later);
        return brackwold::CacheALaterBundle(*this, later, "bundles/guild_missions_later.json");
    }
    int FirstTierInForce() {
        return Resolve<IOverrideableConfigBase<GuildMissionScheduleConfig>>()
            .Config()
            .GetLeagueSettings(1)
            .RewardsTier.front()
            .TokenReward;
    }
    /// The guild tokens that the settled missions' messages pay.
    std::int64_t TokensPaid() {
        std::int64_t paid = 0;
        for (const LocalMessage& message : Resolve<ILocalInboxPersistence>().Messages().Items())
            if (message->Header == "local_inbox_guild_mission_collect_header" && message->Items)
                for (const MsgItemDto& item : *message->Items)
                    paid += item.Amount;
        return paid;
    }
    /// A mission that reached league 1's first tier, then the next week with the later bundle in force.
    std::string PlayThenComeBackToALaterBundle(const std::function<void(Json&)>& edit = {}) {
        const std::string first = Mission().Id().Value();
        Guild().PersistRun(first, 3200);
        Restart();
        WaitUntil([this] { return Mission().EventXp().Value() == 3200; }, "the registered run");
        NextWeek(first);
        WriteScheduleEntry(*this, "guildMission", CacheALaterBundle(edit));
        Wait(3);
        EXPECT_EQ(FirstTierInForce(), 407) << "the later bundle is in force";
        return first;
    }
    /// The ended mission settles once, from league 1's first tier as it was played: 40 tokens, on the result and in
    /// the inbox, and not again after a restart.
    void ExpectItPaidItsOwnTableOnce() {
        const std::vector<GuildMissionResult>& results = WatchResults();
        Resolve<IGuildMissionsPanelModel>().TryOpen();
        WaitUntil([&] { return !results.empty(); }, "the result");
        EXPECT_EQ(results[0].TierSettings.RequiredPoints, 3000);
        EXPECT_EQ(results[0].TierSettings.TokenReward, 40);
        EXPECT_EQ(TokensPaid(), 40);
        Restart();
        WaitUntil([this] { return Mission().Initialized().Value(); }, "the mission");
        Resolve<IGuildMissionsPanelModel>().TryOpen();
        Wait(3);
        EXPECT_EQ(TokensPaid(), 40);
        EXPECT_FALSE(Mission().CanCollectReward().Value());
    }

private:
    std::vector<GuildMissionResult> _results;
};

TEST_F(GuildMissionGameTest, PlayTheMembersAndTheTimeAreThereOnlyWhileAMissionRuns) {
    Play("link brk://brackwold?guildMissionMode \n until Awesome \n tap Awesome \n until baseView/playButton");
    for (const char* node : {"baseView/playButton", "baseView/guildMembersButton", "baseView/timerGroup"})
        EXPECT_TRUE(IsShown(node)) << node;
    EXPECT_FALSE(IsShown("baseView/alternate"));

    // With no mission scheduled the guild's missions button stops loading and opens the panel's no-mission state.
    Play("key back \n wait 1 \n schedule guildMission off \n restart \n wait 3 \n until normal_panel \n tap "
         "normal_panel/closeButton \n wait 1");
    Play("tap guildButton \n until missionsButton \n wait 1");
    EXPECT_TRUE(Mission().Initialized().Value());
    Play("tap missionsButton \n until baseView/alternate \n expect next mission is on its way");
    for (const char* node : {"baseView/playButton", "baseView/guildMembersButton", "baseView/timerGroup"})
        EXPECT_FALSE(IsShown(node)) << node;
    EXPECT_TRUE(IsShown("baseView/infoButton"));
}

// With tickets left, the guild's missions button is lit until the guild's score reaches its league's last tier.
TEST_F(GuildMissionGameTest, TheMissionsBadgeIsLitWithTicketsUntilTheLastTier) {
    const std::string first = Mission().Id().Value();
    Guild().WelcomeMessageShown().Set(true);
    // A new guild's score is 0 from before its summary arrives, and stays so: it is short of every tier.
    EXPECT_FALSE(Mission().IsComplete().Value());
    CloseOfferPopup();
    Play("tap guildButton \n until missionsButton \n wait 1");
    EXPECT_TRUE(IsShown("missionsNotification"));

    // League 1's last tier, in runs of the most points that the service counts for one.
    for (int run = 0; run < 9; ++run)
        Guild().PersistRun(first, 5000);
    Restart();
    WaitUntil([this] { return Mission().EventXp().Value() == 45000; }, "the registered runs");
    EXPECT_TRUE(Mission().IsComplete().Value());
    Play("until normal_panel \n tap normal_panel/closeButton \n wait 1 \n tap guildButton \n until missionsButton \n "
         "wait 1");
    EXPECT_FALSE(IsShown("missionsNotification"));
}

TEST_F(GuildMissionGameTest, RunsAddUpOnceAndTheEndedMissionPaysItsTierIntoTheInboxOnce) {
    const std::string first = Mission().Id().Value();
    EXPECT_EQ(Mission().CurrentEvent()->Id, first);
    EXPECT_EQ(Mission().PlayPayment().Value(), PlayPaymentType::Tickets);
    Guild().PersistRun(first, 2500);
    Guild().PersistRun(first, 700);
    // The next snapshot of the progress document sends them; the one after counts them.
    Restart();
    WaitUntil([this] { return Mission().EventXp().Value() == 3200; }, "the registered runs");
    EXPECT_TRUE(Guild().RunsToBePersisted().empty());
    EXPECT_FALSE(Mission().CanCollectReward().Value());

    NextWeek(first);
    EXPECT_EQ(Mission().EventXp().Value(), 0);

    const std::vector<GuildMissionResult>& results = WatchResults();
    const int before = InboxSize();
    Resolve<IGuildMissionsPanelModel>().TryOpen();
    WaitUntil([&] { return !results.empty(); }, "the result");
    EXPECT_TRUE(results[0].Response.ParticipatedInEvent);
    EXPECT_EQ(results[0].Response.TotalPoints, 3200);
    EXPECT_FALSE(results[0].Response.WasRankedUp);
    EXPECT_EQ(results[0].TierSettings.RequiredPoints, 3000) << "league 1's first tier";
    EXPECT_EQ(InboxSize(), before + 1);
    EXPECT_FALSE(Guild().CanCollectRewards(first));

    WaitUntil([this] { return !Mission().CanCollectReward().Value(); }, "the collection reaching the document");
    Resolve<IGuildMissionsPanelModel>().TryOpen();
    Wait(2);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(InboxSize(), before + 1);
}

// A run finished in a mission that the backend had not heard of when the game moved on to the next one (its
// registration met an outage, or no snapshot came in time) is sent for the mission it was played in.
TEST_F(GuildMissionGameTest, ARunLeftUnregisteredWhenTheMissionEndsStillCountsForIt) {
    const std::string first = Mission().Id().Value();
    const std::string next = "guild-mission-" + std::to_string(std::stoi(first.substr(first.rfind('-') + 1)) + 1);
    Guild().PersistRun(first, 900);
    Guild().ResetGuildEvent(next);
    const std::string guildId = Resolve<IGuildModel>().CurrentGuild().Value().GuildId;
    const auto points = [&] {
        std::optional<std::string> progress;
        Resolve<CloudSdkService>().Store().Read([&](IStoreTransaction& transaction) {
            progress = transaction.Document("development-guilds/" + guildId + "/guildMissions", first);
        });
        return progress ? ParseJson(*progress).value("guildMissionPoints", 0) : 0;
    };
    WaitUntil([&] { return points() == 900; }, "the run registered for its mission");
    EXPECT_TRUE(Guild().PreviousRunsToBePersisted().second.empty());
}

TEST_F(GuildMissionGameTest,
       AResultTheServiceNoLongerKnowsIsSettledOnTheDeviceShownOnceAndRaisesNoGuildBeforeTheLastTier) {
    const std::string first = Mission().Id().Value();
    // Past league 1's first two tiers, short of its last.
    Guild().PersistRun(first, 5000);
    Guild().PersistRun(first, 5000);
    Restart();
    WaitUntil([this] { return Mission().EventXp().Value() == 10000; }, "the registered runs");
    NextWeek(first);
    // The service has lost the ended mission's record, so the device settles it from what it kept.
    const std::string guildId = Resolve<IGuildModel>().CurrentGuild().Value().GuildId;
    Resolve<CloudSdkService>().Store().Write([&](IStoreTransaction& transaction) {
        transaction.RemoveDocument("development-guilds/" + guildId + "/guildMissions", first);
    });

    const std::vector<GuildMissionResult>& results = WatchResults();
    const int before = InboxSize();
    Resolve<IGuildMissionsPanelModel>().TryOpen();
    WaitUntil([&] { return !results.empty(); }, "the result");
    EXPECT_EQ(results[0].Response.TotalPoints, 10000);
    EXPECT_TRUE(results[0].Response.ParticipatedInEvent);
    EXPECT_FALSE(results[0].Response.WasRankedUp);
    EXPECT_EQ(results[0].TierSettings.RequiredPoints, 9000);
    EXPECT_EQ(InboxSize(), before + 1);
    // While the reward still waits in the document, opening again goes on to the missions, not to the result.
    Resolve<IGuildMissionsPanelModel>().TryOpen();
    Wait(2);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(InboxSize(), before + 1);
}

// The embedded service runs on the device's clock, which the player sets back a day after a played mission ended and
// the game moved on: the mission that comes after it is still to come, as the service has it, and the one played is
// paid once, at once when the service had settled it, else once the clock has it over again, with no error between.
class GuildMissionClockSetBackTest : public GuildMissionGameTest, public testing::WithParamInterface<bool> {};

TEST_P(GuildMissionClockSetBackTest, AMissionPlayedIsPaidOnceWhenTheClockIsSetBackADayAfterItsEnd) {
    const std::string first = Mission().Id().Value();
    const DateTimeOffset end = Mission().CurrentEvent()->EndTime();
    Guild().PersistRun(first, 3200);
    Restart();
    WaitUntil([this] { return Mission().EventXp().Value() == 3200; }, "the registered run");
    const auto missionsAt = [&](TimeSpan afterTheEnd) {
        Phone().Clock.Set(end + afterTheEnd);
        Restart();
        WaitUntil([&] { return Mission().Initialized().Value() && Mission().Id().Value() != first; }, "the next");
    };
    // Settled by the service's job: two hours after the end. Not yet: five minutes after it, when late runs still
    // count.
    const bool wasSettled = GetParam();
    missionsAt(wasSettled ? TimeSpan::FromHours(2) : TimeSpan::FromMinutes(5));
    EXPECT_TRUE(Mission().CanCollectReward().Value());

    Phone().Clock.Set(Phone().Clock.UtcNow() - TimeSpan::FromDays(1));
    Restart();
    WaitUntil([this] { return Mission().Initialized().Value(); }, "the mission");
    EXPECT_FALSE(Mission().IsActive().Value()) << "the next mission starts with the end of the played one";
    EXPECT_NEAR(Mission().SecondsLeft().Value(), (end - Phone().Clock.UtcNow()).TotalSeconds(), 60);
    const std::vector<GuildMissionResult>& results = WatchResults();
    Resolve<IGuildMissionsPanelModel>().TryOpen();
    Wait(3);
    if (!wasSettled) {
        EXPECT_TRUE(results.empty());
        missionsAt(TimeSpan::FromHours(2));
        WatchResults();
        Resolve<IGuildMissionsPanelModel>().TryOpen();
        Wait(3);
    }
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Response.TotalPoints, 3200);
    EXPECT_EQ(TokensPaid(), 40);
}

INSTANTIATE_TEST_SUITE_P(SettledOrNot, GuildMissionClockSetBackTest, testing::Bool());

// A player who hunts for earlier timers sets the clock back by up to 28 hours, again and again, in the game and while
// it is closed, and the days pass meanwhile, across two missions' ends both ways, opening the missions now and then:
// after each step the game's mission is the service's, or the one after it while the clock lies before its start,
// opening shows no error, and no mission pays twice.
TEST_F(GuildMissionGameTest, TheClockSetBackAndForthAcrossMissionsEndsKeepsTheServicesMissions) {
    const std::string first = Mission().Id().Value();
    const DateTimeOffset end = Mission().CurrentEvent()->EndTime();
    Guild().PersistRun(first, 3200);
    Phone().Clock.Set(end - TimeSpan::FromHours(6));
    Restart();
    WaitUntil([this] { return Mission().EventXp().Value() == 3200; }, "the registered run");
    Random random(11);
    std::vector<std::string> paid;
    for (int step = 0; step < 40; ++step) {
        // Back once past the end, forward before it: the walk crosses it either way, the first end and then the next.
        const DateTimeOffset pivot = end + TimeSpan::FromDays(step < 20 ? 0 : 7);
        const double minutes = Phone().Clock.UtcNow() >= pivot ? -random.Next(1, 28 * 60) : random.Next(1, 30 * 60);
        if (random.Next(0, 2) == 0) {
            Restart(TimeSpan::FromMinutes(minutes));
        } else {
            Phone().Clock.Set(Phone().Clock.UtcNow() + TimeSpan::FromMinutes(minutes));
            Play("background \n wait 1 \n foreground");
        }
        WaitUntil([this] { return Mission().Initialized().Value(); }, "the mission");
        const DateTimeOffset now = Phone().Clock.UtcNow();
        const std::string running =
            Resolve<IOverrideableConfigBase<GuildMissionScheduleConfig>>().Config().TryGetEventSettings(now)->Id;
        const GuildMissionSettings& shown = *Mission().CurrentEvent();
        SCOPED_TRACE(fmt::format("step {}, {:+.1f} h, at {}", step, minutes / 60, now.ToString()));
        EXPECT_EQ(Mission().IsActive().Value(), shown.StartTime() <= now && now < shown.EndTime());
        if (shown.Id != running)
            EXPECT_LT(now, shown.StartTime()) << shown.Id << " in place of " << running;
        if (random.Next(0, 3) == 0) {
            const std::string last = Resolve<ISocialModel>().Data().Value()->GuildData->LastGuildMissionId;
            Resolve<IGuildMissionsPanelModel>()
                .OnShowRewards()
                .Subscribe([&paid, last](const GuildMissionResult&) { paid.push_back(last); })
                .AddTo(Resolve<IDisposer>());
            Resolve<IGuildMissionsPanelModel>().TryOpen();
            Wait(3);
        }
        if (Mission().IsActive().Value() && !Mission().CanCollectReward().Value() && random.Next(0, 4) == 0)
            Guild().PersistRun(shown.Id, 100);
    }
    std::vector<std::string> once = paid;
    std::ranges::sort(once);
    EXPECT_EQ(std::ranges::adjacent_find(once), once.end()) << "a mission paid twice";
    EXPECT_FALSE(paid.empty());
}

// The operator's later bundle comes after the mission's end, as the one in force when it is settled.
TEST_F(GuildMissionGameTest, AnEndedMissionIsPaidTheTableItWasPlayedUnderNotALaterBundles) {
    PlayThenComeBackToALaterBundle();
    ExpectItPaidItsOwnTableOnce();
}

// A record saved before the table was kept takes it from the bundle cached on the device that ran the mission, not
// from a later one that lists only the missions after it.
TEST_F(GuildMissionGameTest, AMissionRecordFromBeforeIsPaidTheTableOfTheBundleThatRanIt) {
    PlayThenComeBackToALaterBundle([&](Json& later) {
        const std::optional<GuildMissionSettings> next = Mission().CurrentEvent();
        ASSERT_TRUE(next);
        later.erase("Recurrence");
        later["Events"] = Json::array({ToJson(*next, JsonFormat::Tuning())});
    });
    Resolve<GuildSavegame>().PreviousParticipatedEvent.PlayedLeagueSettings.reset();
    ExpectItPaidItsOwnTableOnce();
}

} // namespace
} // namespace brackwold
