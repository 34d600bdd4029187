#include "backend/backend_server.h"
#include "backend/protocol/account_requests.h"
#include "backend/protocol/leaderboard_messages.h"
#include "backend/protocol/social_messages.h"
#include "backend/store/i_backend_store.h"
#include "base/json/json.h"
#include "base/records/serialization.h"
#include "tests/backend/support/service_on_store.h"

#include <barrier>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace brackwold {
namespace {

struct BossEventFunctionsTest : ServiceOnStore {
    void SetUp() override {
        ServiceOnStore::SetUp();
        if (IsSkipped())
            return;
        const SignInAnswer answer = server->SignIn({"device", std::string(64, 'b')});
        token = answer.Token;
        CreateUserRequest request{"Brakka", "3", StatsData{}, BattlePassData{}};
        ASSERT_TRUE(Answer<EmptyResponse>(Call(BackendFunctions::CreateUserFunc, Serialize(request))).Success);
    }

    std::string Call(const char* function, const std::string& content) {
        return server->Call(function, Serialize(BackendRequest{1, "production", "android", content}), token);
    }

    template <typename T>
    BackendResponseDTO<T> Answer(const std::string& text) {
        return ParseRecord<BackendResponseDTO<T>>(text, JsonFormat::Wire());
    }

    /// The league of the group that the player was placed in.
    int Register(const std::string& eventId, int league) {
        const auto answer = Answer<RegisterBossEventParticipationResponse>(
            Call(BackendFunctions::RegisterForBossDungeonParticipationFunc,
                 Serialize(RegisterParticipationRequest{eventId, league, "Brakka", "3", BattlePassData{}})));
        EXPECT_TRUE(answer.Success) << eventId;
        const std::string& group = *answer.Data.GroupID;
        const std::size_t at = group.find("-L");
        return std::stoi(group.substr(at + 2, group.find("-G") - at - 2));
    }

    std::string token;
};

// The client settles its own events, so the server holds what it may claim: one league a step from the last it gave.
TEST_P(BossEventFunctionsTest, ALeagueAskedForMovesOneStepAnEventFromTheFirst) {
    EXPECT_EQ(Register("e1", 16), 2) << "a new player starts in the first league, and may have settled one event";
    EXPECT_EQ(Register("e1", 1), 2) << "a repeat keeps its group";
    EXPECT_EQ(Register("e2", 3), 3);
    EXPECT_EQ(Register("e3", 1), 2);
    EXPECT_EQ(Register("e4", 2), 2);
    EXPECT_EQ(Register("e5", -4), 1);
}

// A new event's first players come at once, on two nodes: each of them is placed in a group that lists it.
TEST_P(BossEventFunctionsTest, PlayersRegisteringAtOnceOnTwoNodesAreEachInTheGroupTheyAreGiven) {
    if (GetParam() != StoreKind::Postgres)
        GTEST_SKIP() << "nodes share a PostgreSQL database";
    SecondNode second(stores, clock, config, 12);
    BackendServer* nodes[] = {server.get(), &second.Server};
    constexpr int Rounds = 12;
    std::string tokens[2][Rounds];
    for (int node = 0; node < 2; ++node) {
        for (int round = 0; round < Rounds; ++round) {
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
    std::barrier start(2);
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
    std::thread other(registerAll, 1);
    registerAll(0);
    other.join();

    for (int round = 0; round < Rounds; ++round) {
        for (int node = 0; node < 2; ++node) {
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
