#include "backend/backend_server.h"
#include "backend/protocol/account_requests.h"
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/guild_messages.h"
#include "backend/protocol/leaderboard_messages.h"
#include "backend/protocol/server_settings.h"
#include "backend/social/operator_inbox.h"
#include "backend/social/social_documents.h"
#include "backend/store/i_backend_store.h"
#include "base/crypto/encoding.h"
#include "base/crypto/gzip.h"
#include "base/json/json.h"
#include "base/records/serialization.h"
#include "tests/backend/support/service_on_store.h"

#include <atomic>
#include <barrier>
#include <thread>
#include <tuple>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace brackwold {
namespace {

/// The service with players who call it as the game does.
struct SocialFixture : ServiceOnStore {
    struct Player {
        std::string Token;
        std::string UserId;
    };

    Player SignIn(char secret) {
        const SignInAnswer answer = server->SignIn({"device", std::string(64, secret)});
        return {answer.Token, answer.UserId};
    }

    std::string Call(const Player& player, const char* function, const std::string& content,
                     const std::string& platform = "android") {
        return server->Call(function, Serialize(BackendRequest{1, "production", platform, content}), player.Token);
    }

    template <typename T = EmptyResponse>
    BackendResponseDTO<T> Answer(const std::string& text) {
        return ParseRecord<BackendResponseDTO<T>>(text, JsonFormat::Wire());
    }

    Player Create(char secret, const std::string& name, int chapter = 5) {
        const Player player = SignIn(secret);
        CreateUserRequest request{name, "3", StatsData{}, BattlePassData{}};
        request.Stats->HighestUnlockedChapter = chapter;
        EXPECT_TRUE(Answer(Call(player, BackendFunctions::CreateUserFunc, Serialize(request))).Success);
        return player;
    }

    Json Social(const Player& player) {
        std::optional<std::string> text;
        store->Read(
            [&](IStoreTransaction& transaction) { text = transaction.Document("production-social", player.UserId); });
        return text ? ParseJson(*text) : Json();
    }

    void Post(const std::string& id, const std::string& json, std::int64_t expiry) {
        store->Write([&](IStoreTransaction& transaction) {
            transaction.PutDocument("production-global-inbox", id, json, expiry, "");
            transaction.Changed("production-global-inbox/" + id);
        });
    }

    InteractMessageContentResponse Interact(const Player& player, InboxType type, InboxMessageActionType action,
                                            std::vector<std::string> ids,
                                            std::optional<std::string> requestId = std::nullopt) {
        const auto answer = Answer<InteractMessageContentResponse>(
            Call(player, BackendFunctions::ClaimMessageContentFunc,
                 Serialize(InteractMessageContentRequest{std::move(ids), type, action, std::move(requestId)})));
        EXPECT_TRUE(answer.Success);
        return answer.Data;
    }

    void Upload(const Player& player, std::vector<std::optional<LeaderboardDTO>> entries,
                const std::string& season = "202612", bool succeeds = true) {
        UpdateLeaderboardRequest request{std::move(entries), season, "Forged", "99", BattlePassData{1, 0, 0}};
        EXPECT_EQ(Answer(Call(player, BackendFunctions::SyncLeaderboardFunc, Serialize(request))).Success, succeeds)
            << season;
    }

    std::vector<ChapterLeaderboardDTO> Board(const Player& player, int chapter, int maxEntries = 200,
                                             const std::string& season = "202612") {
        const std::string answer = Call(player, BackendFunctions::RetrieveLeaderboardFunc,
                                        Serialize(RetrieveLeaderboardRequest{season, chapter, 0, false, maxEntries}));
        const auto response = Answer<RetrieveLeaderboardResponse>(*Gunzip(*FromBase64(answer)));
        EXPECT_TRUE(response.Success);
        std::vector<ChapterLeaderboardDTO> rows;
        for (const auto& row : response.Data.Entries.value_or(std::vector<std::optional<ChapterLeaderboardDTO>>{}))
            rows.push_back(*row);
        return rows;
    }
};

using SocialFunctionsTest = SocialFixture;

TEST_P(SocialFunctionsTest, NamesKeepTheRuleAndProfilesNeverShowTheInbox) {
    const Player ann = Create('a', "Ann");
    const Player bob = SignIn('b');
    const struct {
        std::string Name;
        bool Accepted;
    } names[] = {{"Bo", true},
                 {"Ünïcødé 名前", true},
                 {"B", false},
                 {"   ", false},
                 {"Line\nBreak", false},
                 {"Tab\tName", false},
                 {"\xE2\x80\xAE"
                  "evil",
                  false},
                 {"\xFF\xFE", false},
                 {std::string(25, 'x'), false},
                 {std::string(24, 'x'), true}};
    for (const auto& [name, accepted] : names) {
        const auto answer = Answer(Call(ann, BackendFunctions::UpdateNameFunc, Serialize(UpdateNameRequest{name})));
        EXPECT_EQ(answer.Success, accepted) << name;
        if (!accepted)
            EXPECT_EQ(answer.ErrorCode, static_cast<int>(BackendResponseCodes::InvalidRequest)) << name;
    }
    EXPECT_EQ(Social(ann)["name"], std::string(24, 'x'));

    // Created twice, the document keeps the first; a bad name creates nothing.
    EXPECT_FALSE(Answer(Call(bob, BackendFunctions::CreateUserFunc,
                             Serialize(CreateUserRequest{"\x01", "3", StatsData{}, BattlePassData{}})))
                     .Success);
    EXPECT_TRUE(Social(bob).is_null());
    EXPECT_TRUE(Answer(Call(ann, BackendFunctions::CreateUserFunc,
                            Serialize(CreateUserRequest{"Again", "4", StatsData{}, BattlePassData{}})))
                    .Success);
    EXPECT_EQ(Social(ann)["picture"], "3");

    // The statistics are the player's, but the placements stay the service's.
    StatsData stats;
    stats.MatchesWon = 7;
    stats.Number1CountNormal = 50;
    Call(ann, BackendFunctions::UpdateStatsFunc, Serialize(UpdateStatsRequest{stats, BattlePassData{}}));
    EXPECT_EQ(Social(ann)["stats"]["matchesWon"], 7);
    EXPECT_EQ(Social(ann)["stats"]["number1CountNormal"], 0);

    Post("g1", R"({"type":200,"expirationTimestamp":1900000000000})", 1900000000000);
    Interact(ann, InboxType::Global, InboxMessageActionType::Read, {"g1"});
    ASSERT_EQ(Social(ann)["inbox"]["readMessages"], Json::array({"g1"}));
    for (const Player& viewer : {ann, Create('c', "Cid")}) {
        const auto profile = Answer<PlayerProfileResponse>(
            Call(viewer, BackendFunctions::GetUserProfileFunc, Serialize(PlayerProfileRequest{ann.UserId})));
        ASSERT_TRUE(profile.Success);
        EXPECT_EQ(profile.Data.SocialData->Name, std::string(24, 'x'));
        EXPECT_EQ(profile.Data.SocialData->Stats->MatchesWon, 7);
        EXPECT_FALSE(profile.Data.SocialData->Inbox.has_value());
    }
    const auto missing = Answer<PlayerProfileResponse>(
        Call(ann, BackendFunctions::GetUserProfileFunc, Serialize(PlayerProfileRequest{"nobody"})));
    EXPECT_EQ(missing.ErrorCode, static_cast<int>(BackendResponseCodes::UserNotFound));
}

TEST_P(SocialFunctionsTest, BoardsRankByScoreWithTheCallersRowAndTakeTheProfileFromTheDocument) {
    const Player ann = Create('a', "Ann");
    const Player bob = Create('b', "Bob");
    const Player cid = Create('c', "Cid");
    Call(bob, BackendFunctions::UpdateStatsFunc,
         Serialize(UpdateStatsRequest{StatsData{}, BattlePassData{2, 1000, 2000}}));
    Upload(ann, {LeaderboardDTO{0, 4, 300}, LeaderboardDTO{2, 4, 10}});
    Upload(bob, {LeaderboardDTO{0, 4, 500}});
    Upload(cid, {LeaderboardDTO{0, 4, 100}});
    // The maximum stays; a lower score changes nothing.
    Upload(bob, {LeaderboardDTO{0, 4, 200}});
    Upload(cid, {LeaderboardDTO{0, 4, 300}});

    const std::vector<ChapterLeaderboardDTO> top = Board(cid, 4, 1);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].Name, "Bob");
    EXPECT_EQ(top[0].Highscore, 500);
    EXPECT_EQ(top[0].Picture, "3");
    EXPECT_EQ(Serialize(*top[0].BattlePass), Serialize(BattlePassData{2, 1000, 2000}))
        << "the pass is the document's, not the request's";
    // Ann and Cid share the second place; Cid, beyond the rows asked for, comes last with it.
    EXPECT_TRUE(top[1].IsOwner);
    EXPECT_EQ(top[1].Key, cid.UserId);
    EXPECT_EQ(top[1].Position, 2);
    const auto all = Board(ann, 4);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].Position, 2);
    EXPECT_EQ(all[2].Position, 2);
    const auto count = Answer<RetrieveLeaderboardTotalUserCountResponse>(
        Call(ann, BackendFunctions::RetrieveLeaderboardTotalUserCountFunc,
             Serialize(RetrieveLeaderboardTotalUserCountRequest{"202612", 4, 0})));
    EXPECT_EQ(count.Data.TotalUserCount, 3);

    // A new name reaches the rows, escapes and all; scores are capped; a board of another mode is its own.
    Call(bob, BackendFunctions::UpdateNameFunc, Serialize(UpdateNameRequest{R"(Rö"b\ert)"}));
    Upload(ann, {LeaderboardDTO{0, 4, 5'000'000'000'000'000}});
    const auto renamed = Board(cid, 4);
    EXPECT_EQ(renamed[0].Highscore, 1'000'000'000'000);
    EXPECT_EQ(renamed[1].Name, R"(Rö"b\ert)");
    EXPECT_EQ(Board(ann, 5).size(), 0u);
    Upload(bob, {LeaderboardDTO{0, 5, 7}});
    EXPECT_EQ(Board(ann, 5).at(0).Name, R"(Rö"b\ert)") << "a new board's row takes the name from the document";
    // One board twice in an upload: the second entry meets the row that the first wrote.
    Upload(cid, {LeaderboardDTO{0, 5, 70}, LeaderboardDTO{0, 5, 50}});
    const auto twice = Board(ann, 5);
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_EQ(twice[0].Key, cid.UserId);
    EXPECT_EQ(twice[0].Highscore, 70);

    // A season that no zone sees is refused, and so is the previous month once it is settled. On the last day of
    // December the zones ahead of UTC are already in January.
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(December10 + 21 * Day));
    Upload(ann, {LeaderboardDTO{0, 6, 1}}, "202701");
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(December10));
    Upload(ann, {LeaderboardDTO{0, 6, 1}}, "202612");
    for (const char* season : {"202611", "202701", "2026-12", ""})
        Upload(ann, {LeaderboardDTO{0, 6, 1}}, season, false);
}

// Readers below a board's top all begin with its text, which the node writes once while the top's rows stay as they
// were: each reader still gets its own row and place, and every change of the top's rows, whoever made it.
TEST_P(SocialFunctionsTest, ReadersBelowABoardsTopShareItAndSeeEachChangeOfIt) {
    const Player ann = Create('a', "Ann");
    const Player bob = Create('b', "Bob");
    const Player cid = Create('c', "Cid");
    const Player dan = Create('d', "Dan");
    Upload(ann, {LeaderboardDTO{0, 4, 500}});
    Upload(bob, {LeaderboardDTO{0, 4, 300}});
    Upload(cid, {LeaderboardDTO{0, 4, 100}});
    using Row = std::tuple<std::string, int, bool, std::int64_t>;
    const auto keys = [](const std::vector<ChapterLeaderboardDTO>& rows) {
        std::vector<Row> seen;
        seen.reserve(rows.size());
        for (const ChapterLeaderboardDTO& row : rows)
            seen.emplace_back(row.Key.value_or(""), row.Position, row.IsOwner, row.Highscore);
        return seen;
    };
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(keys(Board(cid, 4, 1)), (std::vector<Row>{{ann.UserId, 1, false, 500}, {cid.UserId, 3, true, 100}}));
        EXPECT_EQ(keys(Board(bob, 4, 1)), (std::vector<Row>{{ann.UserId, 1, false, 500}, {bob.UserId, 2, true, 300}}));
        EXPECT_EQ(keys(Board(dan, 4, 1)), (std::vector<Row>{{ann.UserId, 1, false, 500}})) << "not on the board";
    }
    // A reader in the top is its owner there; the others' top stays without an owner.
    EXPECT_EQ(keys(Board(ann, 4, 1)), (std::vector<Row>{{ann.UserId, 1, true, 500}}));
    EXPECT_EQ(keys(Board(cid, 4, 1)), (std::vector<Row>{{ann.UserId, 1, false, 500}, {cid.UserId, 3, true, 100}}));

    Call(ann, BackendFunctions::UpdateNameFunc, Serialize(UpdateNameRequest{"Annie"}));
    EXPECT_EQ(Board(cid, 4, 1).at(0).Name, "Annie");
    Upload(ann, {LeaderboardDTO{0, 4, 600}});
    EXPECT_EQ(Board(dan, 4, 1).at(0).Highscore, 600);
    Upload(bob, {LeaderboardDTO{0, 4, 900}});
    EXPECT_EQ(keys(Board(cid, 4, 1)), (std::vector<Row>{{bob.UserId, 1, false, 900}, {cid.UserId, 3, true, 100}}));
    EXPECT_EQ(keys(Board(cid, 4, 2)),
              (std::vector<Row>{{bob.UserId, 1, false, 900}, {ann.UserId, 2, false, 600}, {cid.UserId, 3, true, 100}}));
}

// A chapter's board takes only a chapter of the game: the normal mode's from the tutorial's 0, the hard mode's from 1,
// up to the last. An upload that names any other is refused whole.
TEST_P(SocialFunctionsTest, TheChaptersBoardsAreOnlyTheGamesChapters) {
    const Player ann = Create('a', "Ann");
    const int last = config.LastChapter;
    Upload(ann, {LeaderboardDTO{0, 0, 10}, LeaderboardDTO{0, last, 10}, LeaderboardDTO{2, 1, 10},
                 LeaderboardDTO{2, last, 10}});
    EXPECT_EQ(Board(ann, last).size(), 1u);
    const struct {
        int Mode;
        int Chapter;
    } refused[] = {{0, last + 1}, {2, last + 1}, {2, 0}, {0, -1}, {0, 2'000'000'000}};
    for (const auto& [mode, chapter] : refused) {
        const UpdateLeaderboardRequest request{
            std::vector<std::optional<LeaderboardDTO>>{LeaderboardDTO{0, 7, 10}, LeaderboardDTO{mode, chapter, 10}},
            "202612",
            {},
            {},
            {}};
        try {
            Call(ann, BackendFunctions::SyncLeaderboardFunc, Serialize(request));
            ADD_FAILURE() << mode << " " << chapter << " was taken";
        } catch (const FunctionsError& error) {
            EXPECT_EQ(error.Code, CallableStatusCode::InvalidArgument) << mode << " " << chapter;
        }
        EXPECT_TRUE(Board(ann, 7).empty()) << mode << " " << chapter;
    }
}

TEST_P(SocialFunctionsTest, APlayerIsOnAtMostFiveThousandBoards) {
    // A game of more chapters than both modes' boards in the open seasons could ever reach.
    config.LastChapter = 6000;
    server = std::make_unique<BackendServer>(clock, entropy, *store, config, &bundles);
    const Player ann = Create('a', "Ann");
    // Far more than the game's chapters and events, in calls of the most entries one takes.
    for (int first = 1; first <= 5000; first += 1000) {
        std::vector<std::optional<LeaderboardDTO>> entries;
        for (int chapter = first; chapter < first + 1000; ++chapter)
            entries.push_back(LeaderboardDTO{chapter % 2 == 0 ? 0 : 2, chapter, 10});
        Upload(ann, std::move(entries));
    }
    Upload(ann, {LeaderboardDTO{0, 5002, 10}}, "202612", false);
    EXPECT_TRUE(Board(ann, 5002).empty()) << "no board past the limit";
    Upload(ann, {LeaderboardDTO{0, 5000, 30}, LeaderboardDTO{0, 5004, 10}}, "202612", false);
    EXPECT_EQ(Board(ann, 5000).at(0).Highscore, 30) << "a board the player is on still takes the score";
    EXPECT_TRUE(Board(ann, 5004).empty());
}

TEST_P(SocialFunctionsTest, ABoardsAnswerIsWhatItsRecordsWriteWhateverItsRowsHold) {
    const Player ann = Create('a', "Ann");
    const struct {
        std::string Id;
        std::string Json;
        std::int64_t Rank;
    } rows[] = {
        {"plain",
         R"({"highscore":90,"name":"Bo","picture":"3",)"
         R"("battlePass":{"battlePassType":2,"currentPassStarted":1,"currentPassShouldEnd":5}})",
         90},
        {"escaped", R"({"highscore":80,"name":"R\u00f6\"b\\ert\n","picture":"1","battlePass":{}})", 80},
        {"utf8", "{\"highscore\":80,\"name\":\"\xC3\x85sa \xE5\x90\x8D\",\"picture\":\"2\"}", 80},
        {"cased",
         R"({"highscore":60,"name":"Cy","picture":"","battlePass":{"BattlePassType":1,"CurrentPassStarted":2,)"
         R"("CurrentPassShouldEnd":3},"extra":[1,{"name":"no"}]})",
         60},
        {"spaced", R"( { "highscore" : 1e1 , "name" : "Di", "name" : "later" } )", 10},
        {ann.UserId, R"({"highscore":5,"name":"Ann","picture":"3","battlePass":null})", 5},
        {"bare", "{}", 0},
    };
    store->Write([&](IStoreTransaction& transaction) {
        for (const auto& row : rows)
            transaction.PutDocument("production-leaderboards/202612-0-4/rows", row.Id, row.Json, row.Rank, "");
    });
    const auto board = [&](int maxEntries) {
        const std::string text =
            *Gunzip(*FromBase64(Call(ann, BackendFunctions::RetrieveLeaderboardFunc,
                                     Serialize(RetrieveLeaderboardRequest{"202612", 4, 0, false, maxEntries}))));
        const auto answer = ParseRecord<BackendResponseDTO<RetrieveLeaderboardResponse>>(text);
        EXPECT_EQ(Serialize(answer), text) << "the entries are written as their records write them";
        std::vector<ChapterLeaderboardDTO> entries;
        for (const auto& entry : *answer.Data.Entries)
            entries.push_back(*entry);
        return entries;
    };

    const std::vector<ChapterLeaderboardDTO> all = board(200);
    ASSERT_EQ(all.size(), std::size(rows));
    const int positions[] = {1, 2, 2, 4, 5, 6, 7};
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i].Position, positions[i]) << i;
    EXPECT_EQ(all[0].Key, "plain");
    EXPECT_EQ(Serialize(*all[0].BattlePass), Serialize(BattlePassData{2, 1, 5}));
    EXPECT_EQ(all[1].Name == "R\xC3\xB6\"b\\ert\n" ? all[1].Name : all[2].Name, "R\xC3\xB6\"b\\ert\n");
    EXPECT_EQ(all[1].Name == "\xC3\x85sa \xE5\x90\x8D" ? all[1].Name : all[2].Name, "\xC3\x85sa \xE5\x90\x8D");
    EXPECT_EQ(Serialize(*all[3].BattlePass), Serialize(BattlePassData{1, 2, 3}));
    EXPECT_EQ(all[4].Highscore, 10);
    EXPECT_EQ(all[4].Name, "later");
    EXPECT_TRUE(all[5].IsOwner);
    EXPECT_FALSE(all[5].BattlePass.has_value());
    EXPECT_EQ(all[6].Name, "");

    // Beyond the rows asked for, the caller's own row comes last with its real place.
    const std::vector<ChapterLeaderboardDTO> top = board(2);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_TRUE(top[2].IsOwner);
    EXPECT_EQ(top[2].Position, 6);
    EXPECT_EQ(top[2].Name, "Ann");
}

TEST_P(SocialFunctionsTest, AClaimPaysOncePerAccountWhileTheMessageLivesAndItsFiltersHold) {
    const Player ann = Create('a', "Ann", 5);
    const Player bob = Create('b', "Bob", 25);
    const std::int64_t expiry = December10 + Day;
    Post("gift",
         fmt::format(R"({{"type":200,"items":[{{"Id":29,"Amount":50,"Level":0}}],"iapId":-1,)"
                     R"("expirationTimestamp":{}}})",
                     expiry),
         expiry);
    Post("late",
         fmt::format(R"({{"type":200,"items":[{{"Id":29,"Amount":5}}],"expirationTimestamp":{}}})", December10 - 1),
         December10 - 1);
    Post("veterans",
         fmt::format(R"({{"type":200,"items":[{{"Id":0,"Amount":9}}],"expirationTimestamp":{},)"
                     R"("filters":[{{"Type":1,"Value":"20","ComparisonType":5}}]}})",
                     expiry),
         expiry);
    Post("odd",
         fmt::format(R"({{"type":200,"items":[{{"Id":0,"Amount":9}}],"expirationTimestamp":{},)"
                     R"("filters":[{{"Type":42,"Value":"1","ComparisonType":0}}]}})",
                     expiry),
         expiry);

    const auto claim = [&](const Player& player, const std::string& id) {
        return Interact(player, InboxType::Global, InboxMessageActionType::Claim, {id}).CollectedItems->size();
    };
    EXPECT_EQ(claim(ann, "gift"), 1u);
    EXPECT_EQ(claim(ann, "gift"), 0u) << "a second claim pays nothing";
    EXPECT_EQ(claim(bob, "gift"), 1u) << "each account claims once";
    EXPECT_EQ(claim(ann, "late"), 0u);
    EXPECT_EQ(claim(ann, "veterans"), 0u);
    EXPECT_EQ(claim(bob, "veterans"), 1u);
    EXPECT_EQ(claim(bob, "odd"), 0u);
    EXPECT_EQ(claim(ann, "nothing-here"), 0u);
    EXPECT_EQ(Social(ann)["inbox"]["claimedMessages"], Json::array({"gift"}));

    // Personal messages: an auto-collected one goes when claimed, others are marked, one past its time pays nothing;
    // a foreign id does nothing.
    Json social = Social(ann);
    store->Write([&](IStoreTransaction& transaction) {
        social["inbox"]["messages"]["auto"] = {{"type", 100}, {"items", {{{"Id", 29}, {"Amount", 3}}}}};
        social["inbox"]["messages"]["note"] = {{"type", 300}, {"items", {{{"Id", 29}, {"Amount", 4}}}}};
        social["inbox"]["messages"]["lapsed"] = {
            {"type", 300}, {"items", {{{"Id", 29}, {"Amount", 6}}}}, {"expirationTimestamp", December10 - 1}};
        transaction.PutDocument("production-social", ann.UserId, JsonText(social), 0, "");
    });
    const auto personal = Interact(ann, InboxType::Personal, InboxMessageActionType::Claim, {"auto", "note", "lapsed"});
    EXPECT_EQ(personal.CollectedItems->size(), 2u);
    EXPECT_FALSE(Social(ann)["inbox"]["messages"]["lapsed"].value("isClaimed", false));
    EXPECT_EQ(Interact(bob, InboxType::Personal, InboxMessageActionType::Claim, {"note"}).CollectedItems->size(), 0u);
    EXPECT_EQ(Interact(ann, InboxType::Personal, InboxMessageActionType::Claim, {"note"}).CollectedItems->size(), 0u);
    const Json messages = Social(ann)["inbox"]["messages"];
    EXPECT_FALSE(messages.contains("auto"));
    EXPECT_TRUE(messages["note"]["isClaimed"]);

    // Reading a message again, or acting on one that is gone, writes nothing that a listener would hear of.
    Interact(ann, InboxType::Personal, InboxMessageActionType::Read, {"note"});
    Interact(ann, InboxType::Global, InboxMessageActionType::Read, {"gift"});
    EXPECT_TRUE(Social(ann)["inbox"]["messages"]["note"]["isRead"]);
    const std::int64_t read = store->LatestChange();
    Interact(ann, InboxType::Personal, InboxMessageActionType::Read, {"note"});
    Interact(ann, InboxType::Global, InboxMessageActionType::Read, {"gift"});
    Interact(ann, InboxType::Global, InboxMessageActionType::Claim, {"nothing-here"});
    Interact(ann, InboxType::Global, InboxMessageActionType::Delete, {"nothing-here"});
    EXPECT_EQ(store->LatestChange(), read);
    EXPECT_EQ(Social(ann)["inbox"]["readMessages"], Json::array({"gift"}));

    Interact(ann, InboxType::Personal, InboxMessageActionType::Delete, {"note", "lapsed"});
    EXPECT_TRUE(Social(ann)["inbox"]["messages"].empty());
}

// A claim reads a stored message as the game does: what the game shows is paid as it shows it, and a message that the
// game cannot read, which it never shows, pays nothing and leaves the rest of the call as it is.
TEST_P(SocialFunctionsTest, AClaimReadsAStoredMessageAsTheGameDoes) {
    const Player ann = Create('a', "Ann");
    const std::int64_t expiry = December10 + Day;
    const auto message = [&](const std::string& members) {
        return fmt::format(R"({{"type":200,{},"expirationTimestamp":{}}})", members, expiry);
    };
    Post("texts", message(R"("items":[{"Id":29,"Amount":"50","Level":"0"}],"iapId":"7")"), expiry);
    Post("odd", message(R"("items":[{"Id":29,"Amount":5}],"iapId":true)"), expiry);
    Post("gift", message(R"("items":[{"Id":29,"Amount":3}])"), expiry);

    const auto paid = Interact(ann, InboxType::Global, InboxMessageActionType::Claim, {"texts", "odd", "gift"});
    ASSERT_EQ(paid.CollectedItems->size(), 2u);
    EXPECT_EQ((*paid.CollectedItems)[0]->Amount, 50);
    EXPECT_EQ((*paid.CollectedItems)[1]->Amount, 3);
    EXPECT_EQ(*paid.IapIds, std::vector<int>{7});
    EXPECT_EQ(Social(ann)["inbox"]["claimedMessages"], Json::array({"texts", "gift"}));

    // The same in the player's own inbox.
    Json social = Social(ann);
    store->Write([&](IStoreTransaction& transaction) {
        social["inbox"]["messages"]["texts"] = ParseJson(message(R"("items":[{"Id":29,"Amount":"4"}],"iapId":"8")"));
        social["inbox"]["messages"]["odd"] = ParseJson(message(R"("items":[{"Id":29,"Amount":6}],"iapId":true)"));
        transaction.PutDocument("production-social", ann.UserId, JsonText(social), 0, "");
    });
    const auto own = Interact(ann, InboxType::Personal, InboxMessageActionType::Claim, {"texts", "odd"});
    ASSERT_EQ(own.CollectedItems->size(), 1u);
    EXPECT_EQ((*own.CollectedItems)[0]->Amount, 4);
    EXPECT_EQ(*own.IapIds, std::vector<int>{8});
    EXPECT_FALSE(Social(ann)["inbox"]["messages"]["odd"].value("isClaimed", false));
}

// The answer of a claim can be lost after its commit (a node dies, a connection drops); the client then sends the same
// claim again with the same id, and must get what the first one paid, while nothing is paid or marked twice.
TEST_P(SocialFunctionsTest, AClaimSentAgainWithItsIdGetsTheFirstAnswerAndChangesNothing) {
    const Player ann = Create('a', "Ann");
    const Player bob = Create('b', "Bob");
    const std::int64_t expiry = December10 + Day;
    Post("gift",
         fmt::format(R"({{"type":200,"items":[{{"Id":29,"Amount":50}}],"iapId":3,"expirationTimestamp":{}}})", expiry),
         expiry);
    Json social = Social(ann);
    social["inbox"]["messages"]["auto"] = {{"type", 100}, {"items", {{{"Id", 29}, {"Amount", 3}}}}};
    store->Write([&](IStoreTransaction& transaction) {
        transaction.PutDocument("production-social", ann.UserId, JsonText(social), 0, "");
    });
    const auto items = [](const InteractMessageContentResponse& response) {
        std::vector<std::pair<int, std::int64_t>> items;
        for (const auto& item : *response.CollectedItems)
            items.emplace_back(item->Id, item->Amount);
        return items;
    };
    const auto claim = [&](const Player& player, InboxType type, const char* id, std::optional<std::string> request) {
        return Interact(player, type, InboxMessageActionType::Claim, {id}, std::move(request));
    };
    using Paid = std::vector<std::pair<int, std::int64_t>>;

    // The first answers are lost on the way.
    claim(ann, InboxType::Global, "gift", "global-claim-1");
    claim(ann, InboxType::Personal, "auto", "personal-claim-1");
    const std::int64_t claimed = store->LatestChange();
    const Json afterClaims = Social(ann);
    for (int repeat = 0; repeat < 2; ++repeat) {
        const auto global = claim(ann, InboxType::Global, "gift", "global-claim-1");
        EXPECT_EQ(items(global), (Paid{{29, 50}}));
        EXPECT_EQ(*global.IapIds, std::vector<int>{3});
        EXPECT_EQ(items(claim(ann, InboxType::Personal, "auto", "personal-claim-1")), (Paid{{29, 3}}))
            << "the auto-collected message has gone, and its answer stays";
    }
    EXPECT_EQ(store->LatestChange(), claimed) << "a repeat writes nothing";
    EXPECT_EQ(Social(ann), afterClaims);

    // Without the id, or with a new one, a second claim pays nothing, as before.
    EXPECT_TRUE(claim(ann, InboxType::Global, "gift", std::nullopt).CollectedItems->empty());
    EXPECT_TRUE(claim(ann, InboxType::Global, "gift", "global-claim-2").CollectedItems->empty());
    // Another account's claim with the same id is its own, and never reads Ann's answer.
    EXPECT_EQ(items(claim(bob, InboxType::Global, "gift", "global-claim-1")), (Paid{{29, 50}}));
    EXPECT_TRUE(claim(bob, InboxType::Personal, "auto", "personal-claim-1").CollectedItems->empty());

    // The same id with other messages is no repeat, but a claim of its own.
    Post("more", fmt::format(R"({{"type":200,"items":[{{"Id":0,"Amount":7}}],"expirationTimestamp":{}}})", expiry),
         expiry);
    EXPECT_EQ(items(claim(bob, InboxType::Global, "more", "global-claim-1")), (Paid{{0, 7}}));

    // Once the operators end the message, the lost answer is still there for the claim that made it.
    store->Write(
        [&](IStoreTransaction& transaction) { transaction.RemoveDocument("production-global-inbox", "gift"); });
    EXPECT_EQ(items(claim(ann, InboxType::Global, "gift", "global-claim-1")), (Paid{{29, 50}}));

    // An id that is no id is refused as a bad request.
    for (const std::string& bad : {std::string(), std::string(65, 'x'), std::string("a/b"), std::string("x y")})
        EXPECT_THROW(server->Call(BackendFunctions::ClaimMessageContentFunc,
                                  Serialize(BackendRequest{1, "production", "android",
                                                           Serialize(InteractMessageContentRequest{
                                                               std::vector<std::string>{"gift"}, InboxType::Global,
                                                               InboxMessageActionType::Claim, bad})}),
                                  ann.Token),
                     FunctionsError)
            << bad;
}

TEST_P(SocialFunctionsTest, TheMonthlyJobAwardsMedalsOnceAndClosesTheSeason) {
    const Player ann = Create('a', "Ann");
    const Player bob = Create('b', "Bob");
    Upload(ann, {LeaderboardDTO{0, 4, 300}, LeaderboardDTO{2, 7, 80}});
    Upload(bob, {LeaderboardDTO{0, 4, 100}});

    // On January 1st at 11:00 UTC the zones twelve hours behind are still in December.
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(1798801200000));
    server->Poll();
    EXPECT_EQ(Social(ann)["stats"]["number1CountNormal"], 0);
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(1798801200000 + 2 * 3600 * 1000));
    server->Poll();
    const Json stats = Social(ann)["stats"];
    EXPECT_EQ(stats["number1CountNormal"], 1);
    EXPECT_EQ(stats["number1CountHard"], 1);
    EXPECT_EQ(stats["highestRankAchieved"], 1);
    EXPECT_EQ(Social(bob)["stats"]["number2CountNormal"], 1);
    const Json medal = Social(bob)["inbox"]["messages"]["medal-202612-0-4"];
    EXPECT_EQ(medal["type"], 400);
    EXPECT_EQ(medal["subType"], 41);
    EXPECT_EQ(ParseJson(medal["content"].get<std::string>()), Json({{"Chapter", 4}, {"Mode", "Normal"}}));

    // Once more, nothing more; December takes no more scores; the settings tell when the medals came.
    clock.Set(clock.UtcNow().AddHours(2));
    server->Poll();
    EXPECT_EQ(Social(ann)["stats"]["number1CountNormal"], 1);
    Upload(ann, {LeaderboardDTO{0, 4, 900}}, "202612", false);
    const auto settings = Answer<ServerSettingsResponse>(server->Call(
        BackendFunctions::RetrieveServerSettings, R"({"version":1,"environment":"production","platform":"ios"})", ""));
    EXPECT_EQ(settings.Data.LastAchievementUpdateTime, 1798801200000 + 2 * 3600 * 1000);
}

// A service that no call wakes for a month, as a game left closed, settles every month that it missed, each once,
// however many nodes run the job at once.
TEST_P(SocialFunctionsTest, MonthsWithoutCallsAreSettledLateEachOnce) {
    const Player ann = Create('a', "Ann");
    const Player bob = Create('b', "Bob");
    Upload(ann, {LeaderboardDTO{0, 4, 300}});
    Upload(bob, {LeaderboardDTO{0, 4, 100}});
    // On January 1st at 11:00 UTC the first zones play January while the last are still in December.
    constexpr std::int64_t January1 = 1798761600000;
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(January1 + 11 * 3600 * 1000));
    Upload(ann, {LeaderboardDTO{0, 4, 50}}, "202701");
    Upload(bob, {LeaderboardDTO{0, 4, 70}}, "202701");

    // Then nothing calls until March 2nd.
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(January1 + 60 * Day + 12 * 3600 * 1000));
    if (GetParam() == StoreKind::Postgres) {
        SecondNode second(stores, clock, config, 12);
        std::barrier start(2);
        std::thread other([&] {
            start.arrive_and_wait();
            second.Server.Poll();
        });
        start.arrive_and_wait();
        server->Poll();
        other.join();
    } else {
        server->Poll();
    }
    clock.Set(clock.UtcNow().AddHours(2));
    server->Poll();

    const Json annStats = Social(ann)["stats"];
    const Json bobStats = Social(bob)["stats"];
    EXPECT_EQ(annStats["number1CountNormal"], 1) << "December";
    EXPECT_EQ(annStats["number2CountNormal"], 1) << "January";
    EXPECT_EQ(bobStats["number2CountNormal"], 1) << "December";
    EXPECT_EQ(bobStats["number1CountNormal"], 1) << "January";
    EXPECT_EQ(bobStats["highestRankAchieved"], 1);
    for (const Player* player : {&ann, &bob})
        for (const char* board : {"medal-202612-0-4", "medal-202701-0-4"})
            EXPECT_TRUE(Social(*player)["inbox"]["messages"].contains(board)) << board;
    // February, which had no boards, is over too.
    Upload(ann, {LeaderboardDTO{0, 4, 900}}, "202702", false);
}

// A score sent late for a month while another node settles it is either in the places that its medals go by, or
// refused: no board takes a score after its medals went out without it.
TEST_P(SocialFunctionsTest, ALateScoreIsPaidOrRefusedWhileAnotherNodeSettlesItsMonth) {
    if (GetParam() != StoreKind::Postgres)
        GTEST_SKIP() << "SQLite takes one writer at a time";
    constexpr int Chapters = 40;
    const auto scores = [&](std::int64_t score) {
        std::vector<std::optional<LeaderboardDTO>> entries;
        entries.reserve(Chapters);
        for (int chapter = 1; chapter <= Chapters; ++chapter)
            entries.push_back(LeaderboardDTO{0, chapter, score});
        return entries;
    };
    const auto player = [&](int number) {
        const SignInAnswer answer = server->SignIn({"device", fmt::format("{:064}", number)});
        const Player created{answer.Token, answer.UserId};
        EXPECT_TRUE(
            Answer(Call(created, BackendFunctions::CreateUserFunc,
                        Serialize(CreateUserRequest{fmt::format("P{}", number), "3", StatsData{}, BattlePassData{}})))
                .Success);
        return created;
    };
    // A crowd on every board, whose medals take the settling a while, and players who send their December late.
    for (int number = 0; number < 60; ++number)
        Upload(player(number), scores(100 + number));
    std::vector<Player> late;
    late.reserve(150);
    for (int number = 0; number < 150; ++number)
        late.push_back(player(1000 + number));
    // The other node ran its jobs half an hour before December was over in the last zone, so that a call finds them
    // done.
    constexpr std::int64_t January1 = 1798761600000;
    SecondNode second(stores, clock, config, 12);
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(January1 + 11 * 3600 * 1000 + 1800 * 1000));
    (void)second.Server.Call(BackendFunctions::RetrieveServerSettings,
                             R"({"version":1,"environment":"production","platform":"ios"})", "");
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(January1 + 12 * 3600 * 1000 + 600 * 1000));
    std::atomic<bool> settled = false;
    std::atomic<int> taken = 0;
    std::atomic<bool> sent = false;
    std::optional<std::size_t> lastTaken;
    std::thread sender([&] {
        // Each sends a score above every one before it, until the month is settled.
        for (std::size_t i = 0; i < late.size() && !settled; ++i) {
            UpdateLeaderboardRequest request{scores(10'000 + static_cast<std::int64_t>(i)), "202612", "Forged", "99",
                                             BattlePassData{1, 0, 0}};
            const std::string answer = second.Server.Call(
                BackendFunctions::SyncLeaderboardFunc,
                Serialize(BackendRequest{1, "production", "android", Serialize(request)}), late[i].Token);
            if (Answer(answer).Success) {
                lastTaken = i;
                ++taken;
            }
        }
        sent = true;
    });
    // The settling begins while the late scores come.
    while (taken < 3 && !sent)
        std::this_thread::yield();
    server->Poll();
    settled = true;
    sender.join();
    ASSERT_TRUE(lastTaken.has_value());
    ASSERT_LT(*lastTaken + 1, late.size()) << "the month was not settled while the late scores came";

    // The last score taken leads every board: it has the gold medal of each.
    const Json messages = Social(late[*lastTaken])["inbox"]["messages"];
    int missing = 0;
    for (int chapter = 1; chapter <= Chapters; ++chapter) {
        const std::string medal = fmt::format("medal-202612-0-{}", chapter);
        missing += messages.contains(medal) && messages[medal]["subType"] == 40 ? 0 : 1;
    }
    EXPECT_EQ(missing, 0) << "of " << Chapters << " boards that took the score after their medals went out";
    EXPECT_EQ(Social(late[*lastTaken])["stats"]["number1CountNormal"], Chapters);
}

// An operator who posts a player's message again under its id, as after a post that met an outage, pays it once:
// the message the player holds stays as it is, claimed or not.
TEST_P(SocialFunctionsTest, AMessagePostedAgainUnderItsIdIsPaidOnce) {
    const Player ann = Create('a', "Ann");
    const OperatorInbox::Posting posting{R"({"type":300,"items":[{"Id":29,"Amount":500}]})", "production", ann.UserId,
                                         [](int) { return true; }, "compensation-1"};
    OperatorInbox::Post(*store, posting, December10);
    const auto claim = [&] {
        return Interact(ann, InboxType::Personal, InboxMessageActionType::Claim, {"compensation-1"})
            .CollectedItems->size();
    };
    EXPECT_THROW(OperatorInbox::Post(*store, posting, December10), OperatorInbox::Refused) << "before the claim";
    EXPECT_EQ(claim(), 1u);
    EXPECT_THROW(OperatorInbox::Post(*store, posting, December10), OperatorInbox::Refused) << "after the claim";
    EXPECT_EQ(claim(), 0u);
    EXPECT_TRUE(Social(ann)["inbox"]["messages"]["compensation-1"]["isClaimed"]);
}

// A league event's board is the event's number: the running event's, or the one before it, whose summary reads it
// and whose score a player who was offline sends late. Any other number makes no board, while the chapters' scores
// of the same upload are kept.
TEST_P(SocialFunctionsTest, LeagueEventBoardsAreOnlyThoseOfTheEventsThatTheSettingsRun) {
    // Weekly events from Monday, January 5th: on December 10th the event of December 7th runs.
    config.LeagueEvents =
        LeagueEventSchedule{.Epoch = *DateTimeOffset::TryParse("2026-01-05T00:00:00Z"), .PeriodDays = 7};
    server.reset();
    server = std::make_unique<BackendServer>(clock, entropy, *store, config, &bundles);
    const Player ann = Create('a', "Ann");
    const auto eventRows = [&](int event) {
        const std::string answer = Call(ann, BackendFunctions::RetrieveLeaderboardFunc,
                                        Serialize(RetrieveLeaderboardRequest{"202612", event, 1, true, 200}));
        const auto response = Answer<RetrieveLeaderboardResponse>(*Gunzip(*FromBase64(answer)));
        EXPECT_TRUE(response.Success) << event;
        std::vector<std::int64_t> scores;
        for (const auto& row : response.Data.Entries.value_or(std::vector<std::optional<ChapterLeaderboardDTO>>{}))
            scores.push_back(row->Highscore);
        return scores;
    };
    const auto eventBoards = [&] {
        std::vector<std::string> ids;
        store->Read([&](IStoreTransaction& transaction) {
            for (const StoredDocument& board : transaction.DocumentsByLabel("production-leaderboards", "event", 0))
                ids.push_back(board.Id);
        });
        return ids;
    };

    Upload(ann,
           {LeaderboardDTO{0, 4, 300}, LeaderboardDTO{1, 2026120701, 50}, LeaderboardDTO{1, 2026120702, 40},
            LeaderboardDTO{1, 2026113003, 30}, LeaderboardDTO{1, 2026112301, 20}, LeaderboardDTO{1, 2026120801, 10},
            LeaderboardDTO{1, 2026120700, 10}, LeaderboardDTO{1, 2026121401, 10}, LeaderboardDTO{1, 7, 10}});
    EXPECT_EQ(eventBoards(), (std::vector<std::string>{"event-2026113003", "event-2026120701", "event-2026120702"}));
    EXPECT_EQ(Board(ann, 4).size(), 1u);

    // A week on, the event of December 7th is the one before and still takes the score of a run that ended late; that
    // of November 30th no longer changes, and reads as it was.
    clock.Set(clock.UtcNow().AddDays(7));
    Upload(ann,
           {LeaderboardDTO{1, 2026120701, 90}, LeaderboardDTO{1, 2026113003, 90}, LeaderboardDTO{1, 2026121401, 60}});
    EXPECT_EQ(eventRows(2026120701), std::vector<std::int64_t>{90});
    EXPECT_EQ(eventRows(2026113003), std::vector<std::int64_t>{30});
    EXPECT_EQ(eventRows(2026121401), std::vector<std::int64_t>{60});
    EXPECT_TRUE(eventRows(2026112301).empty());

    // Without a league event in the settings, no event board takes a score.
    config.LeagueEvents.reset();
    server.reset();
    server = std::make_unique<BackendServer>(clock, entropy, *store, config, &bundles);
    Upload(ann, {LeaderboardDTO{1, 2026121401, 80}});
    EXPECT_EQ(eventRows(2026121401), std::vector<std::int64_t>{60});
}

// A run that ends with its event sends its score just after the end: the event's medals wait for it, once, and go by
// the places with it.
TEST_P(SocialFunctionsTest, AnEventsMedalsWaitForTheScoreOfARunThatEndedWithIt) {
    config.LeagueEvents =
        LeagueEventSchedule{.Epoch = *DateTimeOffset::TryParse("2026-01-05T00:00:00Z"), .PeriodDays = 7};
    server.reset();
    server = std::make_unique<BackendServer>(clock, entropy, *store, config, &bundles);
    const Player ann = Create('a', "Ann");
    const Player bob = Create('b', "Bob");
    Upload(ann, {LeaderboardDTO{1, 2026120701, 50}});
    Upload(bob, {LeaderboardDTO{1, 2026120701, 40}});

    // The event of December 7th ends on the 14th at midnight; a job runs five minutes on, and Bob's run, which ended
    // with the event, is sent a minute later.
    const std::int64_t end = December10 + 3 * Day + 12 * 3600 * 1000;
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(end + 5 * 60 * 1000));
    server->Poll();
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(end + 6 * 60 * 1000));
    Upload(bob, {LeaderboardDTO{1, 2026120701, 90}});
    for (const std::int64_t hours : {1, 2}) {
        clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(end + hours * 3600 * 1000 + 10 * 60 * 1000));
        server->Poll();
    }

    const Json bobStats = Social(bob)["stats"];
    const Json annStats = Social(ann)["stats"];
    EXPECT_EQ(bobStats["number1CountEvent"], 1);
    EXPECT_EQ(bobStats.value("number2CountEvent", 0), 0);
    EXPECT_EQ(annStats["number2CountEvent"], 1);
    EXPECT_EQ(annStats.value("number1CountEvent", 0), 0);
    EXPECT_EQ(Social(bob)["inbox"]["messages"]["medal-event-2026120701"]["subType"], 40);
}

// A report is kept for the operators, once a day for each reporter and target. Only a player or guild that is there
// can be reported: a report of a made-up one is refused and leaves nothing, so that they cannot pile up.
TEST_P(SocialFunctionsTest, ReportsAreKeptAndLimitedPerReporterAndTarget) {
    const Player ann = Create('a', "Ann");
    const Player bob = Create('b', "Bob");
    const Player cid = Create('c', "Cid");
    int retryAfter = 0;
    const auto report = [&](const Player& from, const Player& about) {
        try {
            return Answer(Call(from, BackendFunctions::ReportSuspectedBehaviourFunc,
                               Serialize(ReportSuspectedBehaviourRequest{about.UserId, {}, ReportReason::Other, {}})))
                .Success;
        } catch (const FunctionsError& error) {
            EXPECT_EQ(error.Code, from.UserId == about.UserId ? CallableStatusCode::InvalidArgument
                                                              : CallableStatusCode::ResourceExhausted);
            retryAfter = error.RetryAfterSeconds;
            return false;
        }
    };
    EXPECT_TRUE(report(ann, bob));
    clock.Set(clock.UtcNow() + TimeSpan::FromHours(1));
    EXPECT_FALSE(report(ann, bob));
    EXPECT_EQ(retryAfter, 23 * 3600) << "until the day since the first report is over";
    EXPECT_TRUE(report(ann, cid));
    EXPECT_TRUE(report(cid, bob));
    EXPECT_FALSE(report(ann, ann));
    clock.Set(clock.UtcNow().AddDays(1));
    EXPECT_TRUE(report(ann, bob));

    const auto reportCode = [&](const ReportSuspectedBehaviourRequest& request) {
        return Answer(Call(ann, BackendFunctions::ReportSuspectedBehaviourFunc, Serialize(request))).ErrorCode;
    };
    EXPECT_EQ(reportCode({"nobody", {}, ReportReason::Other, {}}),
              static_cast<int>(BackendResponseCodes::UserNotFound));
    EXPECT_EQ(reportCode({{}, "g1", ReportReason::GuildOffensiveName, {}}),
              static_cast<int>(BackendResponseCodes::GuildDoesNotExist));
    for (const char* id : {"nobody", "guild:g1"}) {
        std::optional<std::string> kept;
        store->Read([&](IStoreTransaction& transaction) {
            kept = transaction.Document("production-reports", ann.UserId + "-" + id);
        });
        EXPECT_FALSE(kept) << id;
    }

    // A guild's name is reported without a player, once a day by each reporter too.
    EXPECT_TRUE(Answer(Call(cid, BackendFunctions::CreateGuildFunc,
                            Serialize(CreateGuildRequest{
                                "Wolves", "", "en", GuildStatusType::Open, GuildActivityType::Casual, 0, {}, {}, {}})))
                    .Success);
    const std::string wolves = Social(cid)["guildId"];
    const auto reportGuild = [&](const Player& from, std::optional<std::string> guildId) {
        try {
            return Answer(Call(from, BackendFunctions::ReportSuspectedBehaviourFunc,
                               Serialize(
                                   ReportSuspectedBehaviourRequest{{}, guildId, ReportReason::GuildOffensiveName, {}})))
                .Success;
        } catch (const FunctionsError& error) {
            EXPECT_EQ(error.Code,
                      guildId ? CallableStatusCode::ResourceExhausted : CallableStatusCode::InvalidArgument);
            return false;
        }
    };
    EXPECT_TRUE(reportGuild(ann, wolves));
    EXPECT_FALSE(reportGuild(ann, wolves));
    EXPECT_TRUE(reportGuild(bob, wolves));
    EXPECT_FALSE(reportGuild(ann, std::nullopt)) << "a report names someone";
}

// A player may report every other player once a day. Were the reports that he made one list, each report would write
// again all those before it, and one account's thousands would cost the database more at each; each is kept apart,
// and all go with his account, those of the list that an earlier release kept among them.
TEST_P(SocialFunctionsTest, EachReportThatAPlayerMakesIsKeptApartAndGoesWithHisAccount) {
    const Player ann = Create('a', "Ann");
    const Player bob = Create('b', "Bob");
    const std::string made = SocialDocuments::ReportsMade("production");
    const std::string reports = SocialDocuments::Reports("production");
    constexpr int Reported = 400;
    const auto reported = [](int i) { return fmt::format("{:0>100}", i); };
    store->Write([&](IStoreTransaction& transaction) {
        for (int i = 0; i < Reported; ++i)
            transaction.PutDocument("production-social", reported(i), R"({"name":"P"})", 0, "");
        transaction.PutDocument(reports, ann.UserId + "-old", R"({"reporter":"old"})", 0, "old");
    });
    for (int i = 0; i < Reported; ++i)
        ASSERT_TRUE(Answer(Call(ann, BackendFunctions::ReportSuspectedBehaviourFunc,
                                Serialize(ReportSuspectedBehaviourRequest{reported(i), {}, ReportReason::Other, {}})))
                        .Success);
    std::size_t largest = 0;
    std::vector<StoredDocument> rows;
    store->Read([&](IStoreTransaction& transaction) {
        largest = transaction.Document(made, ann.UserId).value_or("").size();
        rows = transaction.DocumentsByLabel(made, ann.UserId, 0);
    });
    for (const StoredDocument& row : rows)
        largest = std::max(largest, row.Json.size());
    EXPECT_LT(largest, 1000u) << "what one report writes of the reports made before it";

    // The list of an earlier release, beside the reports made since.
    store->Write([&](IStoreTransaction& transaction) {
        const std::string list = transaction.Document(made, ann.UserId).value_or(R"({"reports":[]})");
        Json old = ParseJson(list);
        old["reports"].push_back(ann.UserId + "-old");
        transaction.PutDocument(made, ann.UserId, JsonText(old), 0, "");
    });
    ASSERT_TRUE(Answer(Call(ann, BackendFunctions::RequestAccountDeletion, R"({"DeleteAccountReason":1})")).Success);
    clock.Set(clock.UtcNow().AddDays(31));
    Call(bob, BackendFunctions::GetUserProfileFunc, Serialize(PlayerProfileRequest{bob.UserId}));
    int left = 0;
    store->Read([&](IStoreTransaction& transaction) {
        for (int i = 0; i < Reported; ++i)
            left += transaction.Document(reports, ann.UserId + "-" + reported(i)).has_value();
        left += transaction.Document(reports, ann.UserId + "-old").has_value();
        left += static_cast<int>(transaction.DocumentsByLabel(made, ann.UserId, 0).size());
        left += transaction.Document(made, ann.UserId).has_value();
    });
    EXPECT_EQ(left, 0) << "of the purged account's reports";
}

INSTANTIATE_TEST_SUITE_P(Stores, SocialFunctionsTest, testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         StoreName);

} // namespace
} // namespace brackwold
