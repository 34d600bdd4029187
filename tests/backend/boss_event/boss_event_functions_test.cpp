/*
 * Plays boss events through the service's own calls, on SQLite and on PostgreSQL: a player
 * registers for an event, is given a group, posts points to it and reads its board. The fixture
 * schedules the events and creates one player, whose token its helpers use; tests with more
 * players sign them in and pass their tokens themselves. A group's id comes only from a
 * registration, so registering precedes posting and reading. The manual clock, moved by hand,
 * decides when an event is over and which of two scores is earlier. The last test sets two servers
 * on one database to race for an event's first group.
 */
#include "backend/backend_server.h"
#include "backend/protocol/account_requests.h"
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/leaderboard_messages.h"
#include "backend/protocol/social_messages.h"
#include "backend/store/i_backend_store.h"
#include "base/crypto/encoding.h"
#include "base/crypto/gzip.h"
#include "base/json/json.h"
#include "base/records/serialization.h"
#include "tests/backend/support/service_on_store.h"

#include <algorithm>
#include <barrier>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace brackwold {
namespace {

// A service with five events running and one player, Brakka, who has a social document but has
// joined no event yet.
struct BossEventFunctionsTest : ServiceOnStore {
    void SetUp() override {
        ServiceOnStore::SetUp();
        // A skip in the base's SetUp returns only from the base, so without this check the lines
        // below would go on without a service to call.
        if (IsSkipped())
            return;
        ScheduleBossEvents({"e1", "e2", "e3", "e4", "e5"});
        const SignInAnswer answer = server->SignIn({"device", std::string(64, 'b')});
        // Call sends this token, so it has to be set before the user is created below.
        token = answer.Token;
        CreateUserRequest request{"Brakka", "3", StatsData{}, BattlePassData{}};
        ASSERT_TRUE(Answer<EmptyResponse>(Call(BackendFunctions::CreateUserFunc, Serialize(request))).Success);
    }

    // Calls as the fixture's player. The content is already JSON and is serialized again as a
    // string within the request, so callers pass Serialize(...) of the inner request.
    std::string Call(const char* function, const std::string& content) {
        return server->Call(function, Serialize(BackendRequest{1, "production", "android", content}), token);
    }

    // T is the type of the answer's Data. A refusal is parsed the same way, so a test can read
    // ErrorCode from it, but should not count on Data being filled.
    template <typename T>
    BackendResponseDTO<T> Answer(const std::string& text) {
        return ParseRecord<BackendResponseDTO<T>>(text, JsonFormat::Wire());
    }

    /// The league of the group that the player was placed in.
    int Register(const std::string& eventId, int league) {
        // The league in the request is only what the client asks for; the one granted is read out
        // of the group's id below. As the id is dereferenced, this helper is for registrations
        // that should succeed, and RegisterCode for those that may be refused.
        const auto answer = Answer<RegisterBossEventParticipationResponse>(
            Call(BackendFunctions::RegisterForBossDungeonParticipationFunc,
                 Serialize(RegisterParticipationRequest{eventId, league, "Brakka", "3", BattlePassData{}})));
        EXPECT_TRUE(answer.Success) << eventId;
        const std::string& group = *answer.Data.GroupID;
        // In "e1-L2-G1", "-L" is at 2 and "-G" at 5, so one character is taken from position 4,
        // giving 2. An event id that itself contained "-L" would break this.
        const std::size_t at = group.find("-L");
        return std::stoi(group.substr(at + 2, group.find("-G") - at - 2));
    }

    /// The error code of a registration, 0 for a success.
    int RegisterCode(const std::string& eventId, int league) {
        return Answer<RegisterBossEventParticipationResponse>(
                   Call(BackendFunctions::RegisterForBossDungeonParticipationFunc,
                        Serialize(RegisterParticipationRequest{eventId, league, "Brakka", "3", BattlePassData{}})))
            .ErrorCode;
    }

    std::string token;
};

// The client settles its own events, so the server holds what it may claim: one league a step from the last it gave.
TEST_P(BossEventFunctionsTest, ALeagueAskedForMovesOneStepAnEventFromTheFirst) {
    // The granted league is the asked one held to within one step of the last: 16 from the
    // starting 1 gives 2. The calls below depend on their order, as each moves on from the league
    // before it.
    EXPECT_EQ(Register("e1", 16), 2) << "a new player starts in the first league, and may have settled one event";
    EXPECT_EQ(Register("e1", 1), 2) << "a repeat keeps its group";
    EXPECT_EQ(Register("e2", 3), 3);
    // Going down is held to one step too: from 3, asking for 1 gives 2.
    EXPECT_EQ(Register("e3", 1), 2);
    EXPECT_EQ(Register("e4", 2), 2);
    // An asked league below the first is no error: from 2, asking for -4 steps down to 1.
    EXPECT_EQ(Register("e5", -4), 1);
}

// The schedule in force decides which events there are: an id that it does not run makes no group and does not move
// the league, and an event that has ended takes no more players, nor scores past the moment the client sends them in.
TEST_P(BossEventFunctionsTest, OnlyAnEventThatTheScheduleRunsTakesPlayersAndScores) {
    const int refused = static_cast<int>(BackendResponseCodes::InvalidRequest);
    EXPECT_EQ(Register("e1", 16), 2);
    // The last of these is the id of a group that exists, which is still not the id of an event.
    for (const char* madeUp : {"made-up-1", "made-up-2", "made-up-3", "boss-0", "e1-L2-G1"})
        EXPECT_EQ(RegisterCode(madeUp, 16), refused) << madeUp;
    std::size_t made = 0;
    // Looks past the service into the store, since a refused registration could still have left a
    // group behind.
    store->Read([&](IStoreTransaction& transaction) {
        made = transaction.DocumentsByRank("production-boss_dungeon", std::nullopt, 0).size();
    });
    EXPECT_EQ(made, 1U) << "only the scheduled event's group";
    // The five refused registrations asked for league 16 too. Had they counted as steps, this one
    // would start from higher than 2 and give more than 3.
    EXPECT_EQ(Register("e2", 16), 3) << "the league moved one step from the last event's, not one a made-up event";

    // Registering again for e1 is how the test learns its group's id: a repeat gives the group
    // that the player already has, whatever league it asks for.
    const std::string group = *Answer<RegisterBossEventParticipationResponse>(
                                   Call(BackendFunctions::RegisterForBossDungeonParticipationFunc,
                                        Serialize(RegisterParticipationRequest{"e1", 1, "", "3", {}})))
                                   .Data.GroupID;
    const auto post = [&](const char* eventId, std::int64_t points) {
        return Answer<EmptyResponse>(Call(BackendFunctions::RegisterPointsForBossDungeonFunc,
                                          Serialize(RegisterPointsRequest{eventId, group, 1, 1, points, "", "3", {}})))
            .ErrorCode;
    };
    EXPECT_EQ(post("made-up-1", 500), refused);
    // Thirty seconds past the event's three days a score is still taken; two minutes later, at two
    // and a half, it is not. The test pins only these two points, not the exact limit between
    // them.
    clock.Advance(TimeSpan::FromDays(3) + TimeSpan::FromSeconds(30));
    EXPECT_EQ(post("e1", 100), 0) << "a score sent as the event ended";
    clock.Advance(TimeSpan::FromMinutes(2));
    EXPECT_EQ(post("e1", 900), refused);
    // The player never joined e3, whose time has run out as well, so this is a first registration
    // refused for being late.
    EXPECT_EQ(RegisterCode("e3", 3), refused);
    // Unlike the other answers, a board comes gzipped and in Base64, so it is unpacked before it
    // is parsed.
    const std::string packed =
        Call(BackendFunctions::GetLeaderboardForBossDungeonFunc, Serialize(GetLeaderboardRequest{"e1", group, 1}));
    const auto board = Answer<GetBossEventLeaderboardResponse>(*Gunzip(*FromBase64(packed)));
    ASSERT_TRUE(board.Success) << "an ended event's board is still read";
    // Finding 100 also shows that the refused 900 left no trace on the board.
    EXPECT_TRUE(std::ranges::any_of(*board.Data.Entries, [](const LeaderboardEntry& entry) {
        return entry.Name == "Brakka" && entry.Highscore == 100;
    }));
}

// A bundle's times are read as the game reads them: one that is no whole number of ticks (or beyond their range) makes
// the bundle unreadable, so it runs no event, rather than an event open since ever or never.
TEST_P(BossEventFunctionsTest, ABundleWhoseTimesAreNoTicksRunsNoEvent) {
    // One day from now, as a tick is 100 nanoseconds and a day has 864,000,000,000 of them. The
    // end is valid and ahead, so only the start can make the bundle unreadable.
    const std::string end = std::to_string(TicksOfUnixMs(clock.UtcNow().ToUnixTimeMilliseconds()) + 864'000'000'000);
    // Far out of range, one below the least 64-bit integer, a fraction, and a number in quotes. A
    // lenient reader that cut 1.5 to 1 or took "0" as 0 would see an event long since open, and
    // the registration would succeed.
    for (const std::string start : {"-1e300", "-9223372036854775809", "1.5", "\"0\""}) {
        // The text is joined by hand so that each start reaches the reader exactly as written, not
        // as a JSON writer would render it.
        std::string bundle = R"({"Events": [{"Id": "e9", "StartTimeTicks": )";
        bundle += start;
        bundle += R"(, "EndTimeTicks": )";
        bundle += end;
        bundle += "}]}";
        ScheduleBossBundle(bundle);
        EXPECT_EQ(RegisterCode("e9", 1), static_cast<int>(BackendResponseCodes::InvalidRequest)) << start;
    }
}

// A group's board is its members' best scores, the earlier of two equal ones first, and only its members post to it
// or read it.
TEST_P(BossEventFunctionsTest, AGroupsBoardKeepsEachMembersBestAndIsItsMembersAlone) {
    // Signs in another player and gives the token. Each secret is one letter repeated 64 times, so
    // a letter stands for one player; 'b' is taken by the fixture's.
    const auto player = [&](char secret, const char* name) {
        const std::string other = server->SignIn({"device", std::string(64, secret)}).Token;
        server->Call(BackendFunctions::CreateUserFunc,
                     Serialize(BackendRequest{1, "production", "android",
                                              Serialize(CreateUserRequest{name, "2", StatsData{}, BattlePassData{}})}),
                     other);
        return other;
    };
    // The fixture's Call with the caller's token as a parameter, since this test speaks for three
    // players.
    const auto call = [&](const std::string& as, const char* function, const std::string& content) {
        return server->Call(function, Serialize(BackendRequest{1, "production", "android", content}), as);
    };
    const auto join = [&](const std::string& as) {
        return *Answer<RegisterBossEventParticipationResponse>(
                    call(as, BackendFunctions::RegisterForBossDungeonParticipationFunc,
                         Serialize(RegisterParticipationRequest{"e1", 1, "", "2", BattlePassData{}})))
                    .Data.GroupID;
    };
    // Gives the error code, 0 when the score is taken. The event can differ from the group's own,
    // which one case below uses.
    const auto post = [&](const std::string& as, const std::string& group, std::int64_t points,
                          const char* eventId = "e1") {
        return Answer<EmptyResponse>(call(as, BackendFunctions::RegisterPointsForBossDungeonFunc,
                                          Serialize(RegisterPointsRequest{eventId, group, 1, 1, points, "", "2", {}})))
            .ErrorCode;
    };
    // Refusals come packed like the board itself, so the same unpacking serves when only the
    // ErrorCode is wanted.
    const auto board = [&](const std::string& as, const std::string& group) {
        const std::string packed = call(as, BackendFunctions::GetLeaderboardForBossDungeonFunc,
                                        Serialize(GetLeaderboardRequest{"e1", group, 1}));
        return Answer<GetBossEventLeaderboardResponse>(*Gunzip(*FromBase64(packed)));
    };
    const std::string rival = player('r', "Rival");
    const std::string stranger = player('s', "Stranger");
    const std::string group = join(token);
    // An ASSERT, because everything below relies on both players being in this one group.
    ASSERT_EQ(join(rival), group) << "the event's first two players share its first group";

    EXPECT_EQ(post(token, group, 100), 0);
    // A lower score is accepted with code 0 and simply does not replace the best.
    EXPECT_EQ(post(token, group, 50), 0);
    // Without this step both scores of 100 would bear the same time, and neither would be the
    // earlier.
    clock.Advance(TimeSpan::FromSeconds(5));
    EXPECT_EQ(post(rival, group, 100), 0);
    const auto seen = board(rival, group);
    ASSERT_TRUE(seen.Success);
    const std::vector<LeaderboardEntry>& entries = *seen.Data.Entries;
    const auto at = [&](const char* name) {
        return std::ranges::find_if(entries, [&](const LeaderboardEntry& entry) { return entry.Name == name; });
    };
    // The iterators are dereferenced and compared below, so both names must be found first.
    ASSERT_NE(at("Brakka"), entries.end());
    ASSERT_NE(at("Rival"), entries.end());
    EXPECT_EQ(at("Brakka")->Highscore, 100) << "a lower score keeps the best";
    // The iterators point into the same vector, so the smaller one is the higher place.
    EXPECT_LT(at("Brakka"), at("Rival")) << "the first to reach the score comes first";

    const int outsider = static_cast<int>(BackendResponseCodes::UserNotInInformedGroup);
    EXPECT_EQ(post(stranger, group, 900), outsider);
    EXPECT_EQ(board(stranger, group).ErrorCode, outsider);
    // A member, but with e1's group named under e2: the group is then not found, which is a
    // different refusal from the outsider's.
    EXPECT_EQ(post(token, group, 900, "e2"), static_cast<int>(BackendResponseCodes::BossDungeonGroupNotFound));
    // Read again to show that the 900 sent under e2 did not reach the player's row in e1's group.
    const auto after = board(token, group);
    EXPECT_EQ(
        std::ranges::find_if(*after.Data.Entries, [](const LeaderboardEntry& entry) { return entry.Name == "Brakka"; })
            ->Highscore,
        100);

    // A new name shows on the group's board at once, as on the chapter boards, not only after the next run.
    ASSERT_TRUE(
        Answer<EmptyResponse>(call(rival, BackendFunctions::UpdateNameFunc, Serialize(UpdateNameRequest{"Ruth"})))
            .Success);
    const auto renamed = board(token, group);
    EXPECT_TRUE(
        std::ranges::any_of(*renamed.Data.Entries, [](const LeaderboardEntry& entry) { return entry.Name == "Ruth"; }));
    // The old name must be gone as well, or the rename would have added a row instead of changing
    // the player's own.
    EXPECT_FALSE(std::ranges::any_of(*renamed.Data.Entries,
                                     [](const LeaderboardEntry& entry) { return entry.Name == "Rival"; }));
}

// A new event's first players come at once, on two nodes: each of them is placed in a group that lists it.
TEST_P(BossEventFunctionsTest, PlayersRegisteringAtOnceOnTwoNodesAreEachInTheGroupTheyAreGiven) {
    if (GetParam() != StoreKind::Postgres)
        GTEST_SKIP() << "nodes share a PostgreSQL database";
    // A second server over the same database, clock and bundles, so that the two can meet only in
    // what the store holds.
    SecondNode second(stores, clock, config, 12, &bundles);
    BackendServer* nodes[] = {server.get(), &second.Server};
    // The race is for a new event's first group, which an event offers only once, so each round
    // has an event of its own.
    constexpr int Rounds = 12;
    std::vector<std::string> races;
    races.reserve(Rounds);
    for (int round = 0; round < Rounds; ++round)
        races.push_back(fmt::format("race-{}", round));
    // Takes place before either node registers a player, as an event outside the schedule would be
    // refused.
    ScheduleBossEvents(races);
    std::string tokens[2][Rounds];
    for (int node = 0; node < 2; ++node) {
        for (int round = 0; round < Rounds; ++round) {
            // Node 0's players are numbered 0 to 11 and node 1's 100 to 111, so each round on each
            // node has a new player.
            tokens[node][round] = nodes[node]->SignIn({"device", fmt::format("{:064}", node * 100 + round)}).Token;
            nodes[node]->Call(BackendFunctions::CreateUserFunc,
                              Serialize(BackendRequest{1, "production", "android",
                                                       Serialize(CreateUserRequest{"Rival", "2", {}, {}})}),
                              tokens[node][round]);
        }
    }
    const auto call = [&](int node, int round, const char* function, const std::string& content) {
        return nodes[node]->Call(function, Serialize(BackendRequest{1, "production", "android", content}),
                                 tokens[node][round]);
    };
    std::string groups[2][Rounds];
    // Both threads wait here at every round, so the two registrations for an event set off
    // together; otherwise one node could run ahead and no race would happen.
    std::barrier start(2);
    // Each thread writes only its own node's row of groups and just reads the tokens, so no lock
    // is needed; the rows are read after the join.
    const auto registerAll = [&](int node) {
        for (int round = 0; round < Rounds; ++round) {
            start.arrive_and_wait();
            const std::string eventId = fmt::format("race-{}", round);
            groups[node][round] = *Answer<RegisterBossEventParticipationResponse>(
                                       call(node, round, BackendFunctions::RegisterForBossDungeonParticipationFunc,
                                            Serialize(RegisterParticipationRequest{eventId, 1, "", "2", {}})))
                                       .Data.GroupID;
        }
    };
    // Node 1 runs on its own thread while this one plays node 0. Both must run at once, as the
    // barrier lets neither pass alone.
    std::thread other(registerAll, 1);
    registerAll(0);
    other.join();

    for (int round = 0; round < Rounds; ++round) {
        for (int node = 0; node < 2; ++node) {
            // Posting is the proof of membership: a group that does not list the player refuses
            // the score, as a registration lost in the race would show. The two players may be in
            // different groups, as only each one's own is checked.
            const std::string points = Serialize(
                RegisterPointsRequest{fmt::format("race-{}", round), groups[node][round], 1, 1, 100, "", "2", {}});
            EXPECT_TRUE(
                Answer<EmptyResponse>(call(node, round, BackendFunctions::RegisterPointsForBossDungeonFunc, points))
                    .Success)
                << "round " << round << ", node " << node;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, BossEventFunctionsTest, testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         StoreName);

} // namespace
} // namespace brackwold
