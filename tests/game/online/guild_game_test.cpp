/*
 * Drives the guild model and its save data through the running game and its embedded backend.
 * Tests wait for answers with Await and for everything else with WaitUntil, because a successful
 * answer comes apart from the guild's state, its document and its chat, and each of these is
 * waited for on its own. The last test works on the save data directly, without waiting for the
 * backend.
 */
#include "game/online/guilds/i_guild_chat_model.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/guilds/i_guild_persistence.h"
#include "game/online/social/i_social_model.h"
#include "game/run/statistics/statistics_savegame.h"
#include "tests/game/game_fixture.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

/// The real game on its embedded service, signed in on the main screen.
class GuildGameTest : public GameTest {
protected:
    GuildGameTest() {
        // The tests read the guild state and the user's id straight away, so none may begin before
        // this document is there.
        WaitUntil([this] { return Resolve<ISocialModel>().Data().Value()->IsInitialized; }, "the social document");
    }

    IGuildModel& Guilds() { return Resolve<IGuildModel>(); }

    template <typename T>
    T Await(Task<T> task) {
        // Waits through the harness, so that the game goes on while the task is open, and the
        // result is taken only once it is complete.
        WaitUntil([&] { return task.IsCompleted(); }, "the answer");
        return task.Result();
    }

    CreateGuildRequest Wolves() {
        return {"Wolves", "We hunt", "en", GuildStatusType::Open, GuildActivityType::Casual, 0, "Player", "1", {}};
    }
};

TEST_F(GuildGameTest, AFoundedGuildArrivesThroughItsDocumentsAndGoesWhenTheLastMemberLeaves) {
    EXPECT_EQ(Guilds().State().Value(), GuildMembershipState::NoGuild);
    // Not awaited yet, so that the second call meets it in flight. The second is turned down with
    // UnhandledException rather than a backend code, and the first still succeeds.
    auto first = Guilds().CreateGuild(Wolves());
    const auto second = Await(Guilds().CreateGuild(Wolves()));
    EXPECT_EQ(second.ResultType, BackendResultType::UnhandledException);
    EXPECT_EQ(second.ErrorMessage, "Create guild already in progress");
    EXPECT_TRUE(Await(std::move(first)).Success());
    WaitUntil([&] { return Guilds().State().Value() == GuildMembershipState::Joined; }, "the guild");
    WaitUntil([&] { return Guilds().CurrentGuild().Value().GuildInfo != nullptr; }, "the guild's document");
    EXPECT_EQ(Guilds().CurrentGuild().Value().GuildInfo->Name, "Wolves");
    const std::string userId = Resolve<ISocialModel>().UserId();
    EXPECT_EQ(Guilds().TryGetGuildMemberInfo(userId)->GuildRole, GuildRoleType::Leader);
    EXPECT_TRUE(Guilds().CanBecomeLeader() == false);

    EXPECT_TRUE(
        Await(Guilds().SendGuildMessage("hello <size=300>all</size>", GuildChatMessageType::Text, {})).Success());
    const auto& chat = Resolve<IGuildChatModel>().Documents();
    // Two lines are due: the one that comes with the founding, then the message, whose markup is
    // kept as it was typed.
    WaitUntil([&] { return chat.Value()->Count() == 2; }, "the chat");
    EXPECT_EQ(chat.Value()->GetItem(0).second.SubType, static_cast<int>(GuildSystemMessages::CreatedGuild));
    EXPECT_EQ(chat.Value()->GetItem(1).second.Message, "hello <size=300>all</size>");

    Guilds().SearchGuild("Wolves");
    // The flag alone could already be down before the search has begun, so a result is asked for
    // as well.
    WaitUntil([&] { return !Guilds().IsSearchInProgress().Value() && Guilds().LastSearchResult().Value(); },
              "the search");
    ASSERT_EQ(Guilds().LastSearchResult().Value()->Result->size(), 1u);
    const auto board = Await(Guilds().LeaderboardDtos({}));
    ASSERT_EQ(board.size(), 1u);
    EXPECT_TRUE(board[0].IsPlayerGuild);

    // Leaving as the last member takes two calls: with false the answer only asks for a
    // confirmation, and with true the player leaves and the guild is deleted.
    EXPECT_EQ(Await(Guilds().LeaveGuild(false)).Data.LeaveGuildStatusType,
              LeaveGuildStatusType::LastMemberConfirmNeeded);
    EXPECT_EQ(Await(Guilds().LeaveGuild(true)).Data.LeaveGuildStatusType, LeaveGuildStatusType::LeftGuildAndDeleted);
    WaitUntil([&] { return Guilds().State().Value() == GuildMembershipState::NoGuild; }, "no guild");
    EXPECT_EQ(chat.Value()->Count(), 0);
}

TEST_F(GuildGameTest, AJoinWhoseCallerGaveUpLeavesNoGuardBehind) {
    CancellationTokenSource caller;
    auto join = Guilds().JoinGuild("nowhere", "", caller.Token());
    caller.Cancel();
    Step(3);
    // A second try is sent, and answered by the backend.
    const auto again = Await(Guilds().JoinGuild("nowhere", "", {}));
    // A leftover guard would turn this try down in the game, as a second founding is with
    // UnhandledException. The backend's own code shows that the request got through.
    EXPECT_EQ(again.ResultType, BackendResultType::BackendErrorCode);
    EXPECT_EQ(again.ErrorCode, static_cast<int>(BackendResponseCodes::GuildDoesNotExist));
}

TEST_F(GuildGameTest, TheSavegameKeepsEachMissionsRunsAndAQueuedOfferGift) {
    IGuildPersistence& guild = Resolve<IGuildPersistence>();
    // An event that the save does not know reads as league 1 with no points.
    EXPECT_EQ(guild.GetMissionLeagueAndPoints("any"), std::pair(1, 0));
    guild.ResetGuildEvent("E");
    guild.PersistRun("", 120);
    guild.PersistRun("", 80);
    EXPECT_EQ(guild.RunsCompleted().Value(), 2);
    ASSERT_EQ(guild.RunsToBePersisted().size(), 2u);
    // Runs are marked as synced by their id, so two runs of one event need ids of their own: with
    // the run of 120 marked, only the one of 80 is left to send.
    guild.SetRunsSynced({guild.RunsToBePersisted()[0].RunId, 12345});
    const auto left = guild.RunsToBePersisted();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].Kills, 80);
    guild.BackupMissionLeagueAndPoints("E", 3, 200);

    guild.ScheduleGuildIAPGift("12");
    // From here E is the previous event, and its league 3, its 200 points and its uncollected
    // rewards stay readable under its id. E counts as taken part in because it had runs, while F
    // has none yet.
    guild.ResetGuildEvent("F");
    // A gift that was paid for and not yet posted keeps its offer.
    EXPECT_EQ(guild.LastGuildMissionIAPBought().Value(), "12");
    EXPECT_TRUE(guild.QueueGuildIapGift().Value());
    EXPECT_TRUE(guild.HasParticipatedInGuildEvent("E"));
    EXPECT_FALSE(guild.HasParticipatedInGuildEvent("F"));
    EXPECT_EQ(guild.GetMissionLeagueAndPoints("E"), std::pair(3, 200));
    EXPECT_TRUE(guild.CanCollectRewards("E"));
    // Collecting is remembered by event id, so the rewards of E can be collected once.
    guild.AddEventIdToCollectedRewards("E");
    EXPECT_FALSE(guild.CanCollectRewards("E"));
    EXPECT_EQ(Resolve<StatisticsSavegame>().RunsInCurrentGuildEvent, 0);

    // An event without runs leaves the previous one as it was.
    guild.SetGuildIapGiftSent();
    // The gift is marked as sent before this reset, because a queued one would keep its offer, as
    // it did at the reset to F.
    guild.ResetGuildEvent("G");
    EXPECT_TRUE(guild.HasParticipatedInGuildEvent("E"));
    EXPECT_EQ(guild.LastGuildMissionIAPBought().Value(), "");
}

} // namespace
} // namespace brackwold
