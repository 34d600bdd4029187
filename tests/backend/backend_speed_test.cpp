// How many of a run's calls the service answers per second of its own CPU, on each store, in this process. It is a
// measurement rather than a check, so it is off by default:
//   backend_tests --gtest_also_run_disabled_tests --gtest_filter='*BackendSpeed*'
// (the PostgreSQL case needs BRACKWOLD_TEST_POSTGRES_FILE, as ctest sets it). BRACKWOLD_SPEED_ROUNDS sets the rounds.
#include "backend/backend_server.h"
#include "backend/json_scan.h"
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/leaderboard_messages.h"
#include "backend/protocol/social_messages.h"
#include "backend/server/bench_save.h"
#include "base/crypto/entropy.h"
#include "base/files/disk_file_system.h"
#include "base/files/temporary_folder.h"
#include "base/records/serialization.h"
#include "base/time/manual_clock.h"
#include "tests/backend/support/own_cpu.h"
#include "tests/backend/support/test_stores.h"

#include <array>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace brackwold {
namespace {

// Wraps a call's content the way the service receives it: the content is itself JSON, but it
// travels as a quoted string inside the outer object. {"a":1} becomes "content":"{\"a\":1}", while
// empty content becomes a bare null rather than an empty string.
std::string Envelope(std::string_view content) {
    return fmt::format(R"({{"version":2,"environment":"production","platform":"android","content":{}}})",
                       content.empty() ? "null" : JsonScan::Quote(content));
}

// One server over one store, built anew for each test and store kind. Members are destroyed in
// reverse order, so the server goes before the store it was given, and the store before the folder
// that holds its files. Keep that order when adding a member.
struct BackendSpeed : testing::TestWithParam<StoreKind> {
    void SetUp() override {
        // A skip here leaves store and server null; GoogleTest then does not run the test's body,
        // so nothing touches them.
        if (!stores.Prepare(GetParam()))
            GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
        store = stores.Open(files, clock);
        // The clock stands still during the rounds, so all of a run's calls fall within one
        // minute: 300 rounds of four calls are 1,200. An ordinary limit could turn calls away, and
        // the figure would then count refusals.
        config.Limits.CallsPerMinute = 1 << 30;
        server = std::make_unique<BackendServer>(clock, entropy, *store, config, nullptr);
    }

    ManualClock clock;
    SeededEntropy entropy{7};
    // On disk, as in the game: a database in memory would write its whole image after each call.
    TemporaryFolder folder;
    DiskFileSystem files{folder.Path()};
    TestStores stores;
    std::unique_ptr<IBackendStore> store;
    ServerConfig config;
    std::unique_ptr<BackendServer> server;
};

TEST_P(BackendSpeed, DISABLED_RunCallsPerCpuSecond) {
    const char* roundsSetting = std::getenv("BRACKWOLD_SPEED_ROUNDS");
    const int rounds = roundsSetting ? std::atoi(roundsSetting) : 300;
    constexpr int Players = 20;
    std::vector<std::string> tokens, saves;
    for (int i = 0; i < Players; ++i) {
        // Each device secret is the player's number padded with zeros to 64 digits, so the twenty
        // players are distinct.
        const SignInAnswer answer = server->SignIn({"device", fmt::format("{:064}", i)});
        tokens.push_back(answer.Token);
        saves.push_back(fmt::format("production/cloudSave/{}/Savegame", answer.UserId));
    }
    // The bench's save, shaped as the game's own and as large as a late game's: a larger or plainer one would measure
    // the packing and the disk rather than the service.
    const std::string cloudSave = LateGameSave("bench-device");
    const std::string settings = Envelope("");
    const std::string metadata = Envelope(R"({"DeviceId":"bench-device","PushToken":"abcdef0123456789"})");
    ASSERT_GT(cloudSave.size(), 60'000u);
    ASSERT_LT(cloudSave.size(), 100'000u);

    // The count starts after the sign-ins and the building of the save, so neither is in the
    // figure. It is this process's CPU only: what PostgreSQL spends in its own processes is left
    // out.
    const double start = OwnCpuSeconds();
    int calls = 0;
    for (int round = 0; round < rounds; ++round) {
        // Players take turns: rounds 0 to 19 are each player's first, and round 20 is player 0
        // again.
        const int player = round % Players;
        server->Call(BackendFunctions::RetrieveServerSettings, settings, tokens[player]);
        // A player's first round may find no metadata yet. From round 20 on it has to be there,
        // left by that player's earlier round: round 23 reads what round 3 stored. This also shows
        // that the calls take effect and are not merely refused quickly.
        ASSERT_TRUE(server->Database({DatabaseVerb::Get, saves[player] + "/Metadata", {}}, tokens[player]).Value ||
                    round < Players);
        server->Database({DatabaseVerb::Set, saves[player], cloudSave}, tokens[player]);
        server->Call(BackendFunctions::UpdateUserMetaData, metadata, tokens[player]);
        // Settings, metadata read, save and metadata update; change this number with the calls
        // above, or the rate is wrong.
        calls += 4;
    }
    const double cpu = OwnCpuSeconds() - start;
    fmt::print("{}: {} calls with a {} KB save, {:.3f} CPU s, {:.0f} calls per CPU second\n",
               GetParam() == StoreKind::Sqlite ? "SQLite" : "PostgreSQL", calls, cloudSave.size() / 1024, cpu,
               calls / cpu);
}

/// The social calls of a run's end and of the panels, on a board of 100,000 players and beside 10,000 live global
/// messages: statistics, the board's upload and its read of 200 rows, another player's profile, and a claim.
TEST_P(BackendSpeed, DISABLED_SocialCallsOnLargeBoardsPerCpuSecond) {
    const char* roundsSetting = std::getenv("BRACKWOLD_SPEED_ROUNDS");
    const int rounds = roundsSetting ? std::atoi(roundsSetting) : 300;
    constexpr int BoardPlayers = 100'000;
    constexpr int GlobalMessages = 10'000;
    // 2026-12-10 12:00 UTC: the board is December's.
    constexpr std::int64_t Now = 1796904000000;
    // The clock is set before the seeding and the sign-ins, so the board's season and the
    // messages' expiry both agree with the time that the calls see.
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(Now));
    const double seedStart = OwnCpuSeconds();
    // The rows go straight into the store in one transaction, past the service, so the seeding
    // costs no calls. A row's score is given twice, in its text and as the number after it, and
    // the two must agree.
    store->Write([&](IStoreTransaction& transaction) {
        transaction.PutDocument("production-leaderboards", "202612-0-12",
                                R"({"season":"202612","mode":0,"chapter":12,"createdAt":0})", 0, "202612");
        // Scores run from 0 to 99,999, one filler on each, so the bench players' scores from
        // 50,000 up land in the middle of the board.
        for (int i = 0; i < BoardPlayers; ++i)
            transaction.PutDocument("production-leaderboards/202612-0-12/rows", fmt::format("filler-{}", i),
                                    fmt::format(R"({{"highscore":{},"name":"Filler {}","picture":"1"}})", i, i), i, "");
        // Message i expires one day and i milliseconds after the clock's time, so all of them stay
        // live through the run.
        for (int i = 0; i < GlobalMessages; ++i)
            transaction.PutDocument(
                "production-global-inbox", fmt::format("message-{}", i),
                fmt::format(R"({{"type":200,"items":[{{"Id":29,"Amount":5,"Level":0}}],"expirationTimestamp":{}}})",
                            Now + 86'400'000 + i),
                Now + 86'400'000 + i, "");
    });
    fmt::print("seeded {} rows and {} messages in {:.1f} CPU s\n", BoardPlayers, GlobalMessages,
               OwnCpuSeconds() - seedStart);

    constexpr int Players = 20;
    std::vector<std::string> tokens, ids;
    for (int i = 0; i < Players; ++i) {
        const SignInAnswer answer = server->SignIn({"device", fmt::format("{:064}", i)});
        tokens.push_back(answer.Token);
        ids.push_back(answer.UserId);
        // Creating the users is setup and is not timed; the profile call below asks for these same
        // players.
        server->Call(BackendFunctions::CreateUserFunc,
                     Envelope(Serialize(CreateUserRequest{fmt::format("Bench {}", i), "1", StatsData{}, {}})),
                     answer.Token);
    }
    StatsData stats;
    stats.HighestUnlockedChapter = 12;
    const std::string statsCall = Envelope(Serialize(UpdateStatsRequest{stats, BattlePassData{}}));
    // Here the chapter comes before the mode, 12 then 0, whereas the board's id and LeaderboardDTO
    // put the mode first.
    const std::string boardCall = Envelope(Serialize(RetrieveLeaderboardRequest{"202612", 12, 0, false, 200}));

    // CPU seconds of each kind of call, in the order of the round.
    std::array<double, 5> spent{};
    // Adds the CPU that one call takes to the slot of its kind. The kinds must stay below the
    // array's five and match the order of the printed names. Whatever the lambda does is counted:
    // the stats and board requests are built beforehand, but the other three include building
    // their request.
    const auto timed = [&](std::size_t kind, auto&& call) {
        const double before = OwnCpuSeconds();
        call();
        spent[kind] += OwnCpuSeconds() - before;
    };
    for (int round = 0; round < rounds; ++round) {
        const int player = round % Players;
        const std::string& token = tokens[player];
        timed(0, [&] { server->Call(BackendFunctions::UpdateStatsFunc, statsCall, token); });
        timed(1, [&] {
            // The score grows with the round, so no player uploads the same one twice: player 0
            // sends 50,000 in round 0 and 50,020 in round 20.
            server->Call(BackendFunctions::SyncLeaderboardFunc,
                         Envelope(Serialize(UpdateLeaderboardRequest{
                             std::vector<std::optional<LeaderboardDTO>>{LeaderboardDTO{0, 12, 50'000 + round}},
                             "202612",
                             {},
                             {},
                             {}})),
                         token);
        });
        timed(2, [&] {
            // An answer of 200 rows is far longer than this, so a short error does not pass for a
            // quick read. A failure here leaves only the lambda: the test is marked failed, but
            // the rounds go on.
            ASSERT_GT(server->Call(BackendFunctions::RetrieveLeaderboardFunc, boardCall, token).size(), 1000u);
        });
        timed(3, [&] {
            // Each player asks for the next one's profile, and player 19 for player 0's, so it is
            // never their own.
            server->Call(BackendFunctions::GetUserProfileFunc,
                         Envelope(Serialize(PlayerProfileRequest{ids[(player + 1) % Players]})), token);
        });
        timed(4, [&] {
            // A new message each round, so every claim is a first one until round 10,000 comes
            // back to message-0.
            server->Call(BackendFunctions::ClaimMessageContentFunc,
                         Envelope(Serialize(InteractMessageContentRequest{
                             std::vector<std::string>{fmt::format("message-{}", round % GlobalMessages)},
                             InboxType::Global, InboxMessageActionType::Claim})),
                         token);
        });
    }
    const double cpu = spent[0] + spent[1] + spent[2] + spent[3] + spent[4];
    // Milliseconds a call are the kind's seconds times 1000 over the rounds: 0.6 s in 300 rounds
    // is 2.00 ms.
    fmt::print("{}: {} social calls beside {} rows and {} messages, {:.0f} calls per CPU second; ms a call: stats "
               "{:.2f}, board upload {:.2f}, board read {:.2f}, profile {:.2f}, claim {:.2f}\n",
               GetParam() == StoreKind::Sqlite ? "SQLite" : "PostgreSQL", rounds * 5, BoardPlayers, GlobalMessages,
               rounds * 5 / cpu, spent[0] * 1000 / rounds, spent[1] * 1000 / rounds, spent[2] * 1000 / rounds,
               spent[3] * 1000 / rounds, spent[4] * 1000 / rounds);
}

// A plain TEST, as the scan needs no store: it runs once, outside the suite that is repeated for
// each store kind.
TEST(BackendSpeed, DISABLED_ScanOfACloudSave) {
    const std::string cloudSave = LateGameSave("bench-device");
    constexpr int Rounds = 4000;
    const double start = OwnCpuSeconds();
    for (int round = 0; round < Rounds; ++round)
        ASSERT_TRUE(JsonScan::IsValid(cloudSave));
    const double cpu = OwnCpuSeconds() - start;
    // Megabytes of a million bytes: 4,000 scans of an 80,000-byte save are 320 MB, so 0.4 CPU
    // seconds would print 800.
    fmt::print("Scan: {:.0f} MB per CPU second\n", Rounds * cloudSave.size() / cpu / 1e6);
}

INSTANTIATE_TEST_SUITE_P(Stores, BackendSpeed, testing::Values(StoreKind::Sqlite, StoreKind::Postgres), StoreName);

} // namespace
} // namespace brackwold
