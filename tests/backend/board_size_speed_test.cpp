// What a read of a board costs as the board grows: a player's place and the rows around it, on boards of 10,000,
// 100,000 and a million players, for a player at the top, in the middle and at the bottom; and beside them the guilds'
// ranking and a boss event's group, with as many guilds and groups as those players make. A read should cost the same
// on each. A measurement rather than a check, so it is off by default:
//   backend_tests --gtest_also_run_disabled_tests --gtest_filter='*BoardSizeSpeed*'
// (the PostgreSQL case needs BRACKWOLD_TEST_POSTGRES_FILE, as ctest sets it). BRACKWOLD_BOARD_SIZES sets the sizes, as
// "10000,100000".
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/guild_messages.h"
#include "backend/protocol/leaderboard_messages.h"
#include "backend/protocol/social_messages.h"
#include "backend/server/process_cpu.h"
#include "base/files/disk_file_system.h"
#include "base/files/temporary_folder.h"
#include "tests/backend/support/own_cpu.h"
#include "tests/backend/support/service_on_store.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace brackwold {
namespace {

/// The CPU seconds of a cluster's postmaster and of its processes, found by the postmaster.pid of its data folder.
double ClusterCpuSeconds(const std::filesystem::path& folder) {
    std::ifstream pidFile(folder / "data" / "postmaster.pid");
    int postmaster = 0;
    return pidFile >> postmaster ? TreeCpuSeconds(postmaster).value_or(0) : 0;
}

struct BoardSizeSpeed : ServiceOnStore {
    void SetUp() override {
        ServiceOnStore::SetUp();
        if (IsSkipped())
            return;
        // On disk, as the game and the server keep it: a database in memory writes its whole image at each commit.
        server.reset();
        store = stores.Open(disk, clock);
        config.Limits.CallsPerMinute = 1 << 30;
        server = std::make_unique<BackendServer>(clock, entropy, *store, config, &bundles);
        ScheduleBossEvents({"boss-size"});
        if (GetParam() == StoreKind::Postgres)
            if (const char* file = std::getenv("BRACKWOLD_TEST_POSTGRES_FILE"))
                cluster = std::filesystem::path(file).parent_path();
    }

    std::string Call(const char* function, const std::string& content, const std::string& token) {
        return server->Call(function, Serialize(BackendRequest{1, "production", "android", content}), token);
    }

    /// A player with a social document; gives the token.
    std::string Player(const std::string& name, std::string* userId = nullptr) {
        const SignInAnswer answer = server->SignIn({"device", fmt::format("{:0>64}", name)});
        Call(BackendFunctions::CreateUserFunc, Serialize(CreateUserRequest{name, "1", StatsData{}, BattlePassData{}}),
             answer.Token);
        if (userId)
            *userId = answer.UserId;
        return answer.Token;
    }

    /// The median milliseconds of the call, and its CPU a call: this process's and the database's.
    struct Cost {
        double Ms = 0;
        double CpuMs = 0;
    };
    template <typename Calling>
    Cost Measure(const Calling& call) {
        constexpr int Rounds = 41;
        std::vector<double> times;
        call();
        const double cpuBefore = OwnCpuSeconds() + (cluster ? ClusterCpuSeconds(*cluster) : 0);
        for (int round = 0; round < Rounds; ++round) {
            const auto start = std::chrono::steady_clock::now();
            call();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        const double cpu = OwnCpuSeconds() + (cluster ? ClusterCpuSeconds(*cluster) : 0) - cpuBefore;
        std::ranges::sort(times);
        return {times[Rounds / 2], cpu * 1000 / Rounds};
    }

    TemporaryFolder folder;
    DiskFileSystem disk{folder.Path()};
    std::optional<std::filesystem::path> cluster;
};

std::vector<int> Sizes() {
    std::vector<int> sizes;
    std::string text =
        std::getenv("BRACKWOLD_BOARD_SIZES") ? std::getenv("BRACKWOLD_BOARD_SIZES") : "10000,100000,1000000";
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        sizes.push_back(std::stoi(text.substr(at, comma - at)));
        at = comma + 1;
    }
    return sizes;
}

TEST_P(BoardSizeSpeed, DISABLED_AReadCostsTheSameOnABoardOfAnySize) {
    const char* season = "202612";
    const std::string rows = "production-leaderboards/202612-0-12/rows";
    // The readers, whose rows are placed at the top, in the middle and at the bottom as the board grows.
    const std::array<const char*, 3> places = {"top", "middle", "bottom"};
    std::array<std::string, 3> tokens, ids;
    for (std::size_t i = 0; i < places.size(); ++i)
        tokens[i] = Player(places[i], &ids[i]);
    std::string guildReader;
    const std::string guildToken = Player("guild-reader", &guildReader);
    const std::string boardCall = Serialize(RetrieveLeaderboardRequest{season, 12, 0, false, 200});
    const std::string countCall = Serialize(RetrieveLeaderboardTotalUserCountRequest{season, 12, 0});
    const std::string guildsCall = Serialize(GuildsLeaderboardRequest{});
    store->Write([&](IStoreTransaction& t) {
        t.PutDocument("production-leaderboards", "202612-0-12",
                      R"({"season":"202612","mode":0,"chapter":12,"createdAt":0})", 0, season);
    });

    int seeded = 0;
    int guilds = 0;
    int groups = 0;
    std::vector<std::string> lines;
    for (const int size : Sizes()) {
        // The board's players score 0 to 3 each of their places apart, some of them equal. A few hundred a
        // transaction, as players come: PostgreSQL finds a row that one transaction changed many times by walking all
        // its versions, and a board's count is changed by each of them.
        for (; seeded < size; seeded = std::min(size, seeded + 250)) {
            store->Write([&](IStoreTransaction& t) {
                for (int i = seeded; i < std::min(size, seeded + 250); ++i)
                    t.PutDocument(rows, fmt::format("filler-{}", i),
                                  fmt::format(R"({{"highscore":{},"name":"Filler {}","picture":"1"}})", i * 3 / 2, i),
                                  i * 3 / 2, "");
            });
        }
        store->Write([&](IStoreTransaction& t) {
            // A guild for twenty players and a group of the boss event for thirty, as many as the players make.
            for (; guilds < size / 20; ++guilds)
                t.PutDocument("production-guilds", fmt::format("guild-{}", guilds),
                              fmt::format(R"({{"name":"Guild {0}","tag":1,"members":{{"m{0}":{{"role":3,)"
                                          R"("highestUnlockedChapter":{1}}}}},"guildLeague":1}})",
                                          guilds, guilds % 900),
                              guilds % 900, fmt::format("guild {}", guilds));
            for (; groups < size / 30; ++groups)
                t.PutDocument("production-boss_dungeon", fmt::format("boss-size-L1-G{}", groups + 1),
                              R"({"eventID":"boss-size","league":1,"members":[]})", 0, "");
            const std::int64_t top = std::int64_t{size} * 3;
            for (std::size_t i = 0; i < places.size(); ++i) {
                const std::int64_t score = i == 0 ? top : i == 1 ? top / 4 : 0;
                t.PutDocument(rows, ids[i],
                              fmt::format(R"({{"highscore":{},"name":"{}","picture":"1"}})", score, places[i]), score,
                              "");
            }
        });
        // A million players' first scores in minutes leave each count's old versions behind, which a read steps over
        // until the database's vacuum, every few seconds on a server, has taken them.
        if (GetParam() == StoreKind::Postgres)
            TestDatabase::Execute(stores.Connection(), "VACUUM ANALYZE");
        const auto line = [&](const std::string& what, const Cost& cost) {
            lines.push_back(fmt::format("{:>9} {:<28} {:7.3f} ms {:7.3f} CPU ms", size, what, cost.Ms, cost.CpuMs));
            fmt::print("{}\n", lines.back());
        };
        for (std::size_t i = 0; i < places.size(); ++i)
            line(fmt::format("board read, {}", places[i]), Measure([&] {
                     ASSERT_GT(Call(BackendFunctions::RetrieveLeaderboardFunc, boardCall, tokens[i]).size(), 1000u);
                 }));
        line("board's count",
             Measure([&] { Call(BackendFunctions::RetrieveLeaderboardTotalUserCountFunc, countCall, tokens[0]); }));
        line(fmt::format("guild ranking of {}", guilds),
             Measure([&] { Call(BackendFunctions::GetGuildLeaderboardsFunc, guildsCall, guildToken); }));
        // New players join the event's groups, and one group is read.
        std::vector<std::string> joining;
        joining.reserve(42);
        for (int i = 0; i < 42; ++i)
            joining.push_back(Player(fmt::format("boss-{}-{}", size, i)));
        std::size_t joined = 0;
        line(fmt::format("boss group of {}, joining", groups), Measure([&] {
                 Call(BackendFunctions::RegisterForBossDungeonParticipationFunc,
                      Serialize(RegisterParticipationRequest{"boss-size", 1, "", "1", BattlePassData{}}),
                      joining.at(joined++));
             }));
        const std::string group = fmt::format("boss-size-L1-G{}", groups / 2);
        line(fmt::format("boss group of {}, read", groups), Measure([&] {
                 Call(BackendFunctions::GetLeaderboardForBossDungeonFunc,
                      Serialize(GetLeaderboardRequest{"boss-size", group, 1}), tokens[1]);
             }));
    }
    fmt::print("{}:\n", GetParam() == StoreKind::Sqlite ? "SQLite" : "PostgreSQL");
    for (const std::string& line : lines)
        fmt::print("{}\n", line);
}

INSTANTIATE_TEST_SUITE_P(Stores, BoardSizeSpeed, testing::Values(StoreKind::Sqlite, StoreKind::Postgres), StoreName);

} // namespace
} // namespace brackwold
