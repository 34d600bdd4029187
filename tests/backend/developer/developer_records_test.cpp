// The developers' hand on the boss event's and the guild missions' records, played against the services' own
// functions in the development environment.
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/developer_messages.h"
#include "backend/protocol/leaderboard_messages.h"
#include "base/crypto/encoding.h"
#include "base/crypto/gzip.h"
#include "tests/backend/support/guild_fixture.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

/// The mission that runs on the fixture's first day.
constexpr const char* Running = "guild-mission-49";

// Ann is made an operator and Bob is not, so one request sent by both shows what the operator's
// right decides. The helpers go through the service's functions, while Progress reads the stored
// document, so a test can compare an answer with what was written.
struct DeveloperRecordsTest : GuildFixture {
    void SetUp() override {
        // Set ahead of the base's SetUp, so that whatever the base prepares from it is already in
        // development.
        Environment = "development";
        GuildFixture::SetUp();
        // A skip in the base's SetUp ends only that function. Without this return the lines below
        // would go on with a fixture that was never finished.
        if (IsSkipped())
            return;
        ann = Create('a', "Ann");
        bob = Create('b', "Bob");
        server->AddOperator(ann.UserId);
        ScheduleBossEvents({"e1", "e2"});
    }

    /// The call's status code and, when it ran, its answer.
    std::pair<CallableStatusCode, DeveloperRecordsResponse> Adjust(const Player& player,
                                                                   const DeveloperRecordsRequest& request) {
        // A refusal arrives as a thrown FunctionsError. It becomes a plain code here, so a test
        // compares both outcomes alike: None for a call that ran, the error's code with an empty
        // response otherwise.
        try {
            const auto answer = Answer<DeveloperRecordsResponse>(
                Call(player, BackendFunctions::DeveloperRecordsFunc, Serialize(request)));
            EXPECT_TRUE(answer.Success);
            return {CallableStatusCode::None, answer.Data};
        } catch (const FunctionsError& error) {
            return {error.Code, {}};
        }
    }

    // Gives the id of the group that the player was placed in, or an empty string when the answer
    // names none.
    std::string Register(const Player& player, const std::string& eventId, int league) {
        const auto answer = Answer<RegisterBossEventParticipationResponse>(
            Call(player, BackendFunctions::RegisterForBossDungeonParticipationFunc,
                 Serialize(RegisterParticipationRequest{eventId, league, "", "", BattlePassData{}})));
        EXPECT_TRUE(answer.Success);
        return answer.Data.GroupID.value_or("");
    }

    // Text that is no base64 or no gzip falls back to an empty string before parsing, and an
    // answer without entries gives an empty list.
    std::vector<LeaderboardEntry> Board(const Player& player, const std::string& eventId, const std::string& group) {
        const std::string text = Call(player, BackendFunctions::GetLeaderboardForBossDungeonFunc,
                                      Serialize(GetLeaderboardRequest{eventId, group, 1}));
        // The board comes compressed, as the game reads it.
        const auto answer = Answer<GetBossEventLeaderboardResponse>(Gunzip(FromBase64(text).value_or("")).value_or(""));
        return answer.Data.Entries.value_or(std::vector<LeaderboardEntry>{});
    }

    // An empty result means that the board has no row with the player's id; a row whose score was
    // cleared is still found.
    std::optional<LeaderboardEntry> EntryOf(const Player& player, const std::string& eventId,
                                            const std::string& group) {
        for (const LeaderboardEntry& entry : Board(player, eventId, group))
            if (entry.UID == player.UserId)
                return entry;
        return std::nullopt;
    }

    // A guild's mission documents lie in a collection below the guild's own, keyed by the
    // mission's id.
    Json Progress(const std::string& guildId) {
        return Document("development-guilds/" + guildId + "/guildMissions", Running);
    }

    Player ann;
    Player bob;
};

using Action = DeveloperRecordAction;

TEST_P(DeveloperRecordsTest, OnlyAnOperatorInTheDevelopmentEnvironmentAdjustsRecords) {
    // Setting a league takes the group out of the social document. The registration puts one
    // there, so finding it afterwards proves that the refused calls did nothing.
    const std::string group = Register(ann, "e1", 1);
    const DeveloperRecordsRequest leave{.Action = Action::SetBossEventLeague, .EventID = "e1", .League = 3};
    EXPECT_EQ(Adjust(bob, leave).first, CallableStatusCode::PermissionDenied) << "no operator";
    Environment = "production";
    EXPECT_EQ(Adjust(ann, leave).first, CallableStatusCode::PermissionDenied) << "production";
    Environment = "development";
    EXPECT_TRUE(Social(ann).contains("bossDungeonGroup")) << "nothing was written";

    // Each request breaks one rule: a league below and one above the range, a slash in a group's
    // or a guild's id, and zero points. The ids become parts of document paths, where a slash
    // would lead to another place. Ann is allowed to call, so the refusal is due to the arguments.
    for (const DeveloperRecordsRequest& malformed : std::vector<DeveloperRecordsRequest>{
             {.Action = Action::SetBossEventLeague, .EventID = "e1", .League = 0},
             {.Action = Action::SetBossEventLeague, .EventID = "e1", .League = 17},
             {.Action = Action::ClearBossEventScore, .EventID = "e1", .GroupID = "../e1-L1-G1"},
             {.Action = Action::AddGuildMissionPoints, .GuildId = "g/x", .MissionId = Running, .Points = 10},
             {.Action = Action::AddGuildMissionPoints, .GuildId = "g", .MissionId = Running, .Points = 0},
         })
        EXPECT_EQ(Adjust(ann, malformed).first, CallableStatusCode::InvalidArgument) << Serialize(malformed);
    EXPECT_EQ(Social(ann)["bossDungeonGroup"]["groupID"], group);
}

TEST_P(DeveloperRecordsTest, ALeagueSetByHandPlacesTheNextRegistrationAndAScoreClearsToZero) {
    const std::string first = Register(ann, "e1", 1);
    // Gives Ann a score of 4200 that the clear can take away.
    ASSERT_TRUE(Answer(Call(ann, BackendFunctions::RegisterPointsForBossDungeonFunc,
                            Serialize(RegisterPointsRequest{"e1", first, 1, 0, 4200, "", "", {}})))
                    .Success);
    ASSERT_EQ(EntryOf(ann, "e1", first)->Highscore, 4200);

    const auto cleared = Adjust(ann, {.Action = Action::ClearBossEventScore, .EventID = "e1", .GroupID = first});
    EXPECT_TRUE(cleared.second.Changed);
    // The row stays on the board with a score of 0; clearing does not take the player out of the
    // group.
    EXPECT_EQ(EntryOf(ann, "e1", first)->Highscore, 0);
    EXPECT_FALSE(Adjust(ann, {.Action = Action::ClearBossEventScore, .EventID = "e2", .GroupID = first}).second.Changed)
        << "a group of another event";

    // Five leagues up at once, which no registration of its own allows.
    EXPECT_EQ(Adjust(ann, {.Action = Action::SetBossEventLeague, .EventID = "e1", .League = 6}).first,
              CallableStatusCode::None);
    // With the group gone from the social document, the next registration chooses one afresh.
    EXPECT_FALSE(Social(ann).contains("bossDungeonGroup"));
    const std::string moved = Register(ann, "e1", 6);
    EXPECT_TRUE(moved.starts_with("e1-L6-")) << moved;
    EXPECT_EQ(Social(ann)["bossDungeonGroup"]["league"], 6);
    // Compares the two groups with each other instead of with a fixed size: of two groups filled
    // alike, the one that Ann left is one member short.
    EXPECT_EQ(Document("development-boss_dungeon", first)["members"].size(),
              Document("development-boss_dungeon", moved)["members"].size() - 1)
        << "the first group lost the player that the new one has";
}

TEST_P(DeveloperRecordsTest, MissionPointsAddAfterTheLastRunAndClearToTheOthersSum) {
    const std::string wolves = Found(ann, "Wolves");
    Join(bob, wolves);
    const DeveloperRecordsRequest add{
        .Action = Action::AddGuildMissionPoints, .GuildId = wolves, .MissionId = Running, .Points = 9000};
    // A mission not yet begun is no error: the call runs and reports that it changed nothing.
    EXPECT_FALSE(Adjust(ann, add).second.Changed) << "the mission has no document before its first run";

    // Each member reports 80 points under 1 and 30 under 7, which makes 110 for each.
    for (const Player* player : {&ann, &bob})
        ASSERT_TRUE(Answer<RegisterGuildMissionRunResponse>(
                        Call(*player, BackendFunctions::RegisterGuildRunFunc,
                             Serialize(RegisterGuildMissionRunRequest{wolves, Running, {{{1, 80}, {7, 30}}}})))
                        .Success);
    EXPECT_TRUE(Adjust(ann, add).second.Changed);
    Json progress = Progress(wolves);
    // The added points go under 8, one past the highest run 7, so they overwrite none of the
    // reported runs.
    EXPECT_EQ(progress["memberContributions"][ann.UserId]["8"], 9000);
    // 2 * 110 + 9000 = 9220: the total grows along with the contribution.
    EXPECT_EQ(progress["guildMissionPoints"], 2 * (80 + 30) + 9000);
    EXPECT_EQ(Social(ann)["guild"]["lastGuildMissionId"], Running);

    // Both members are written in as having collected the reward, straight into the store, so that
    // the clear has one entry to remove and one to keep.
    store->Write([&](IStoreTransaction& transaction) {
        progress["collectedRewards"] = {ann.UserId, bob.UserId};
        transaction.PutDocument("development-guilds/" + wolves + "/guildMissions", Running, JsonText(progress), 0, "");
    });
    EXPECT_TRUE(Adjust(ann, {.Action = Action::ClearGuildMissionContributions, .GuildId = wolves, .MissionId = Running})
                    .second.Changed);
    progress = Progress(wolves);
    EXPECT_FALSE(progress["memberContributions"].contains(ann.UserId));
    EXPECT_EQ(progress["collectedRewards"], Json::array({bob.UserId}));
    // The total is what the others gave: 9220 less Ann's 110 and 9000 leaves Bob's 110.
    EXPECT_EQ(progress["guildMissionPoints"], 80 + 30);
}

INSTANTIATE_TEST_SUITE_P(Stores, DeveloperRecordsTest, testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         StoreName);

} // namespace
} // namespace brackwold
