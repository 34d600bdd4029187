/*
 * Drives guild missions from registered runs to paid rewards through the backend's own function
 * calls, and compares the answers with the documents the service stores. A typical test founds a
 * guild, registers runs while the mission is open, moves the fixture's clock past the end and then
 * collects. Background jobs act when RetrieveServerSettings is called, so setting the clock alone
 * settles nothing: a test either makes that call or lets a member's collection do the settling.
 * The clock, server, store and configuration come from the fixture, and point totals are derived
 * from the configuration where limits or tiers matter.
 */
#include "backend/protocol/backend_functions.h"
#include "tests/backend/support/guild_fixture.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

/// The mission that runs on the fixture's first day (7 to 14 December).
constexpr const char* Running = "guild-mission-49";

/// The guilds' fixture, with the calls of the missions.
struct GuildMissionFixture : GuildFixture {
    // Each entry of runs pairs a run's number with its points, so {1, 80} is stored as 80 under
    // the key "1" of the caller. Refusals by the service's rules come back as an ErrorCode in the
    // answer, which lets the tests compare them without catching anything.
    BackendResponseDTO<RegisterGuildMissionRunResponse> Register(const Player& player, const std::string& guildId,
                                                                 const std::string& missionId, std::vector<Runs> runs) {
        return Answer<RegisterGuildMissionRunResponse>(
            Call(player, BackendFunctions::RegisterGuildRunFunc,
                 Serialize(RegisterGuildMissionRunRequest{guildId, missionId, std::move(runs)})));
    }

    // Leaving requestId out sends a collection that cannot be recognised when it is repeated. A
    // malformed id makes the call throw instead of returning an answer with an ErrorCode.
    BackendResponseDTO<CollectGuildMissionRewardsResponse> Collect(const Player& player, const std::string& guildId,
                                                                   const std::string& missionId,
                                                                   std::optional<std::string> requestId = {}) {
        return Answer<CollectGuildMissionRewardsResponse>(
            Call(player, BackendFunctions::CollectGuildMissionRewardsFunc,
                 Serialize(CollectGuildMissionRewardsRequest{guildId, missionId, std::move(requestId)})));
    }

    // Reads the stored document and not an answer, so it also shows what a refused call left
    // behind. The path includes the guild, so two guilds playing the same mission have separate
    // progress.
    Json Progress(const std::string& guildId, const std::string& missionId) {
        return Document("production-guilds/" + guildId + "/guildMissions", missionId);
    }
};

using GuildMissionFunctionsTest = GuildMissionFixture;

TEST_P(GuildMissionFunctionsTest, RunsCountOnceCappedForMembersOfTheGuildWhileTheMissionRuns) {
    const Player ann = Create('a', "Ann");
    const Player bob = Create('b', "Bob");
    const Player cid = Create('c', "Cid");
    const std::string wolves = Found(ann, "Wolves");
    Join(bob, wolves);
    // Cid has a guild of his own, so his refusal below shows that membership is checked against
    // the guild named in the request, not merely that the caller has one.
    Found(cid, "Owls");

    const auto first = Register(ann, wolves, Running, {{0, 120}, {1, 80}});
    ASSERT_TRUE(first.Success);
    // The answer lists all the runs counted for the caller so far, not just those sent: the next
    // call sends 1 and 2 and gets back 0, 1 and 2.
    EXPECT_EQ(first.Data.Runs, std::vector<int>({0, 1}));
    // Received twice, and with a run that claims more than any run collects.
    EXPECT_EQ(Register(ann, wolves, Running, {{1, 80}, {2, 1'000'000}}).Data.Runs, std::vector<int>({0, 1, 2}));
    EXPECT_TRUE(Register(bob, wolves, Running, {{0, 50}}).Success);
    const Json progress = Progress(wolves, Running);
    EXPECT_EQ(progress["memberContributions"][ann.UserId]["1"], 80);
    EXPECT_EQ(progress["memberContributions"][ann.UserId]["2"], config.Guilds.Missions.MaxRunPoints);
    // The repeated 80 is in the sum once, and the claim of a million enters as the cap. Bob's run
    // 0 adds its 50 beside Ann's run 0, because run numbers are kept per member.
    EXPECT_EQ(progress["guildMissionPoints"], 120 + 80 + config.Guilds.Missions.MaxRunPoints + 50);
    EXPECT_EQ(progress["guildLeague"], 1);
    EXPECT_EQ(Social(ann)["guild"]["lastGuildMissionId"], Running);

    struct Case {
        const Player& Caller;
        std::string Mission;
        std::vector<Runs> Runs;
        Codes Code;
    };
    // Missions 50 and 48 are well-formed ids outside their time, while "049" and "boss-49" are
    // refused as ids. The last two rows separate a negative run number from negative points on an
    // otherwise usable number.
    for (const Case& refused : std::vector<Case>{
             {cid, Running, {{0, 10}}, Codes::UserNotInGuild},
             {ann, "guild-mission-50", {{0, 10}}, Codes::NoActiveGuildMissions},
             {ann, "guild-mission-48", {{0, 10}}, Codes::NoActiveGuildMissions},
             {ann, "guild-mission-049", {{0, 10}}, Codes::InvalidMissionID},
             {ann, "boss-49", {{0, 10}}, Codes::InvalidMissionID},
             {ann, Running, {{-1, 10}}, Codes::InvalidRequest},
             {ann, Running, {{9, -5}}, Codes::InvalidRequest},
         })
        EXPECT_EQ(Register(refused.Caller, wolves, refused.Mission, refused.Runs).ErrorCode,
                  static_cast<int>(refused.Code))
            << refused.Mission;
    // The three entries are runs 0, 1 and 2: neither -1 nor 9 was stored by the refused calls.
    EXPECT_EQ(Progress(wolves, Running)["memberContributions"][ann.UserId].size(), 3u);

    // A member counts so many runs and no more, over as many calls as it takes.
    const int most = config.Guilds.Missions.MaxRunsPerMember;
    // The ranges exclude their upper bound and continue after runs 0 to 2: the first call adds 3
    // to 102, a hundred runs, and the second adds 103 to most - 1. This relies on a configured
    // limit above 103.
    for (const auto [from, to] : {std::pair{3, 103}, std::pair{103, most}}) {
        std::vector<Runs> runs;
        for (int run = from; run < to; ++run)
            runs.push_back({run, 1});
        EXPECT_TRUE(Register(ann, wolves, Running, runs).Success) << from;
    }
    // Runs 0 to most - 1 are all taken by now, so this one would be the first beyond the limit.
    EXPECT_EQ(Register(ann, wolves, Running, {{most, 1}}).ErrorCode, static_cast<int>(Codes::InvalidRequest));
    EXPECT_EQ(Progress(wolves, Running)["memberContributions"][ann.UserId].size(), static_cast<std::size_t>(most));
}

TEST_P(GuildMissionFunctionsTest, AnEndedMissionRaisesAGuildThatReachedItsLastTierAndPaysEachMemberOnce) {
    const Player ann = Create('a', "Ann");
    const Player bob = Create('b', "Bob");
    const Player cid = Create('c', "Cid");
    const std::string wolves = Found(ann, "Wolves");
    Join(bob, wolves);
    Join(cid, wolves);
    // A new guild starts in league 1, whose tiers are at index 0; the last of them is the total
    // that earns a promotion.
    const int last = config.Guilds.Missions.LeagueTierPoints[0].back();
    std::vector<Runs> runs;
    // Adds full runs until their sum reaches the tier. With a tier of 2500 and a cap of 1000, for
    // example, it makes runs 0, 1 and 2, worth 3000. Larger runs would not help, since the service
    // cuts each to the cap.
    for (int run = 0; run * config.Guilds.Missions.MaxRunPoints < last; ++run)
        runs.push_back({run, config.Guilds.Missions.MaxRunPoints});
    ASSERT_TRUE(Register(ann, wolves, Running, runs).Success);
    ASSERT_TRUE(Register(bob, wolves, Running, {{0, 30}}).Success);
    EXPECT_EQ(Collect(ann, wolves, Running).ErrorCode, static_cast<int>(Codes::InvalidMissionID)) << "still running";

    // This is half a day past the mission's end, which later tests place three and a half days
    // after December10, and so beyond the time the job waits for late runs.
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(December10 + 4 * Day));
    // Called only to make the jobs run; the answer is ignored. Nobody has collected successfully
    // yet, so the new league checked below can only come from the job.
    server->Call(BackendFunctions::RetrieveServerSettings, Serialize(BackendRequest{1, "production", "android", {}}),
                 "");
    const Json guild = Document("production-guilds", wolves);
    EXPECT_EQ(guild["guildLeague"], 2) << "the job settled the mission";
    // The guild keeps the id of the mission that promoted it until a member's collection clears
    // it, as checked after Bob is paid.
    EXPECT_EQ(guild["guildPromoted"], Running);
    // The league is also copied into each member's social data, even for Cid, who played no run.
    EXPECT_EQ(Social(cid)["guild"]["guildLeague"], 2);

    const auto paid = Collect(bob, wolves, Running);
    ASSERT_TRUE(paid.Success);
    // Rewards follow the league in which the mission was played, not league 2, where the guild
    // stands by now.
    EXPECT_EQ(paid.Data.GuildLeague, 1);
    EXPECT_TRUE(paid.Data.WasRankedUp);
    EXPECT_TRUE(paid.Data.ParticipatedInEvent);
    // The total is the guild's, not Bob's 30 points, and Ann's runs alone already reach the last
    // tier.
    EXPECT_GE(paid.Data.TotalPoints, last);
    EXPECT_EQ(Document("production-guilds", wolves)["guildPromoted"], "");
    EXPECT_EQ(Social(bob)["guild"]["lastGuildMissionId"], "");
    EXPECT_EQ(Collect(bob, wolves, Running).ErrorCode, static_cast<int>(Codes::RewardsAlreadyCollected));
    // Cid belongs to the guild but registered no run, so he does not count as a participant.
    EXPECT_FALSE(Collect(cid, wolves, Running).Data.ParticipatedInEvent);
    EXPECT_EQ(Document("production-guilds", wolves)["guildLeague"], 2) << "settled once";
}

// A run played before the end can reach the service after it, when its registration met an outage: it counts while
// the mission is not yet settled, which the job leaves for a while after the end, and a member's collection ends.
TEST_P(GuildMissionFunctionsTest, ARunThatArrivesJustAfterTheEndCountsUntilTheMissionIsSettled) {
    const Player ann = Create('a', "Ann");
    const Player bob = Create('b', "Bob");
    const Player cid = Create('c', "Cid");
    const std::string wolves = Found(ann, "Wolves");
    Join(bob, wolves);
    const std::string owls = Found(cid, "Owls");
    ASSERT_TRUE(Register(ann, wolves, Running, {{0, 100}}).Success);
    ASSERT_TRUE(Register(cid, owls, Running, {{0, 100}}).Success);
    // The exact instant at which the running mission is over: in a later test a collection is
    // refused one millisecond before it and accepted at it.
    constexpr std::int64_t End = December10 + 3 * Day + Day / 2;
    // The clock must be set before the call, because the jobs judge each mission by the time they
    // find there.
    const auto at = [&](std::int64_t ms) {
        clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(ms));
        // The jobs run as a node serves its settings.
        server->Call(BackendFunctions::RetrieveServerSettings,
                     Serialize(BackendRequest{1, "production", "android", {}}), "");
    };
    // Five minutes after the end the job has run but is still waiting, so Bob's late run is
    // accepted and brings the total to 100 + 40.
    at(End + 5 * 60'000);
    EXPECT_TRUE(Register(bob, wolves, Running, {{0, 40}}).Success);
    EXPECT_EQ(Progress(wolves, Running)["guildMissionPoints"], 140);
    EXPECT_FALSE(Progress(wolves, Running).value("settled", false)) << "the job waits for late runs";

    // A collection does not wait as the job does: it settles the mission at once, since a payout
    // needs a final total. Bob's next run has a new number, so its refusal is not that of a
    // duplicate.
    ASSERT_TRUE(Collect(ann, wolves, Running).Success);
    EXPECT_EQ(Register(bob, wolves, Running, {{1, 40}}).ErrorCode, static_cast<int>(Codes::NoActiveGuildMissions))
        << "a collection settled the mission";
    // Nobody has collected for Owls, so only the job can have settled their mission.
    at(End + 2 * 60 * 60'000);
    EXPECT_TRUE(Progress(owls, Running).value("settled", false)) << "the job settled it once the wait was over";
    EXPECT_EQ(Register(cid, owls, Running, {{1, 40}}).ErrorCode, static_cast<int>(Codes::NoActiveGuildMissions));
    EXPECT_EQ(Progress(owls, Running)["guildMissionPoints"], 100);
}

// Guards against jobs that remember their latest run and skip any earlier time: the second pass,
// four days after December10, comes before the first one, at thirty days, and must still settle
// the mission.
TEST_P(GuildMissionFunctionsTest, AMissionIsSettledAfterTheClockWasSetForwardAndBack) {
    const Player ann = Create('a', "Ann");
    const std::string wolves = Found(ann, "Wolves");
    const auto settings = [this] {
        server->Call(BackendFunctions::RetrieveServerSettings,
                     Serialize(BackendRequest{1, "production", "android", {}}), "");
    };
    // The jobs run a month ahead, and then the clock is put right.
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(December10 + 30 * Day));
    settings();
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(December10));
    const int last = config.Guilds.Missions.LeagueTierPoints[0].back();
    std::vector<Runs> runs;
    for (int run = 0; run * config.Guilds.Missions.MaxRunPoints < last; ++run)
        runs.push_back({run, config.Guilds.Missions.MaxRunPoints});
    // Succeeds only because the clock is back inside the mission's week.
    ASSERT_TRUE(Register(ann, wolves, Running, runs).Success);
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(December10 + 4 * Day));
    settings();
    EXPECT_EQ(Document("production-guilds", wolves)["guildLeague"], 2) << "the job settled the mission";
}

// The service's clock goes back before a mission's end, as the embedded one's does with the device's, or a node's lags
// the one that settled it: a settled mission stays over and pays, while one not yet settled still waits for its end.
TEST_P(GuildMissionFunctionsTest, ASettledMissionPaysWhenTheClockGoesBackBeforeItsEnd) {
    const Player ann = Create('a', "Ann");
    const Player cid = Create('c', "Cid");
    const std::string wolves = Found(ann, "Wolves");
    const std::string owls = Found(cid, "Owls");
    ASSERT_TRUE(Register(ann, wolves, Running, {{0, 40}}).Success);
    ASSERT_TRUE(Register(cid, owls, Running, {{0, 30}}).Success);
    constexpr std::int64_t End = December10 + 3 * Day + Day / 2;
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(End + 2 * 60 * 60'000));
    server->Call(BackendFunctions::RetrieveServerSettings, Serialize(BackendRequest{1, "production", "android", {}}),
                 "");
    ASSERT_TRUE(Progress(wolves, Running).value("settled", false));
    // Owls' mission went unsettled: its document is put back as before the job.
    Json owlsProgress = Progress(owls, Running);
    // Only the mark is removed. The 30 points stay, so Owls' mission can still be collected at the
    // end of the test.
    owlsProgress.erase("settled");
    store->Write([&](IStoreTransaction& transaction) {
        transaction.PutDocument("production-guilds/" + owls + "/guildMissions", Running, owlsProgress.dump(), 0, "");
    });

    // At the same clock the two guilds get opposite answers: Owls' mission counts as still
    // running, while Wolves' is over because of its settled mark. End - 1 tests the last
    // millisecond before the end, End - Day a clearly earlier time.
    for (const std::int64_t back : {End - 1, End - Day}) {
        SCOPED_TRACE(back);
        clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(back));
        EXPECT_EQ(Collect(cid, owls, Running).ErrorCode, static_cast<int>(Codes::InvalidMissionID));
        EXPECT_EQ(Register(ann, wolves, Running, {{1, 40}}).ErrorCode, static_cast<int>(Codes::NoActiveGuildMissions));
    }
    // The clock still stands a day before the end here, so the settled mark alone allows the
    // payment. The total of 40 shows that the refused run 1 added nothing.
    const auto paid = Collect(ann, wolves, Running);
    ASSERT_TRUE(paid.Success);
    EXPECT_TRUE(paid.Data.ParticipatedInEvent);
    EXPECT_EQ(paid.Data.TotalPoints, 40);
    EXPECT_EQ(Collect(ann, wolves, Running).ErrorCode, static_cast<int>(Codes::RewardsAlreadyCollected));
    EXPECT_EQ(Collect(ann, wolves, "guild-mission-50").ErrorCode, static_cast<int>(Codes::InvalidMissionID))
        << "the next mission, which has not run";
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(End));
    EXPECT_TRUE(Collect(cid, owls, Running).Data.ParticipatedInEvent) << "over by the clock at its end";
}

// A collection whose answer was lost after its commit is sent again with its id: it gets the first answer, even once
// the caller has left the guild, while a collection without the id is refused as collected, as before.
TEST_P(GuildMissionFunctionsTest, ACollectionSentAgainWithItsIdGetsTheFirstAnswer) {
    const Player ann = Create('a', "Ann");
    const Player bob = Create('b', "Bob");
    const std::string wolves = Found(ann, "Wolves");
    Join(bob, wolves);
    ASSERT_TRUE(Register(ann, wolves, Running, {{0, 40}}).Success);
    ASSERT_TRUE(Register(bob, wolves, Running, {{0, 30}}).Success);
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(December10 + 4 * Day));

    const auto first = Collect(bob, wolves, Running, "collect-1");
    ASSERT_TRUE(first.Success);
    ASSERT_TRUE(first.Data.ParticipatedInEvent);
    // Taken after the first collection, to show below that the repeated one leaves the progress
    // document exactly as it was.
    const Json progress = Progress(wolves, Running);
    EXPECT_EQ(Code(bob, BackendFunctions::LeaveGuildFunc, LeaveGuildDTO{wolves, false}), 0);
    const auto again = Collect(bob, wolves, Running, "collect-1");
    ASSERT_TRUE(again.Success);
    EXPECT_EQ(again.Data.GuildLeague, first.Data.GuildLeague);
    // The guild's total, 40 from Ann and 30 from Bob.
    EXPECT_EQ(again.Data.TotalPoints, 70);
    EXPECT_EQ(again.Data.WasRankedUp, first.Data.WasRankedUp);
    EXPECT_TRUE(again.Data.ParticipatedInEvent);
    EXPECT_EQ(Progress(wolves, Running), progress);
    // Without the id nothing links this to the earlier collection, and membership is checked
    // before whether the rewards were collected, so the error is about the guild.
    EXPECT_EQ(Collect(bob, wolves, Running).ErrorCode, static_cast<int>(Codes::UserNotInGuild));
    EXPECT_EQ(Collect(ann, wolves, Running, "collect-2").Data.TotalPoints, 70);
    EXPECT_EQ(Collect(ann, wolves, Running, "collect-3").ErrorCode, static_cast<int>(Codes::RewardsAlreadyCollected))
        << "a new id is a new collection";
    EXPECT_THROW(Collect(ann, wolves, Running, "a b"), FunctionsError);
}

INSTANTIATE_TEST_SUITE_P(Stores, GuildMissionFunctionsTest, testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         StoreName);

} // namespace
} // namespace brackwold
