#include "backend/server/http_client.h"
#include "backend/server/wire.h"
#include "base/records/serialization.h"
#include "base/text/url.h"
#include "tests/backend/server/node_process.h"
#include "tests/backend/support/test_stores.h"

#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;

constexpr int Devices = 24;
constexpr int Stops = 8;

std::string SavePathOf(const std::string& userId) {
    return fmt::format("production/cloudSave/{}/Savegame", userId);
}

/// The lines of a node's log that say how many times the text is in them.
int Count(const std::vector<std::string>& lines, std::string_view text) {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

// An operator's immediate stop of the database ends every session at once, under calls, saves and listeners that each
// connection of the node meets in its turn. Each stop is one outage, counted once and told in one line as it begins and
// one as it ends, whatever the calls or the listeners met in between: no error, and no entry over several lines.
TEST(DatabaseStopTest, AnImmediateStopIsOneOutageOfOneLineEachWay) {
    if (!PostgresServer())
        GTEST_SKIP() << "no PostgreSQL; ctest starts a cluster with scripts/pg_cluster.sh";
    // The devices call back to back, far beyond an account's share of a minute.
    NodeOnItsOwnCluster own(R"({"CallsPerMinute": 1000000})");
    PrivateCluster& cluster = own.Cluster;
    NodeProcess& node = own.Node();

    const std::vector<SignInAnswer> devices = node.SignInDevices(Devices, 's');
    // Each device listens to its save, which it writes and reads back again and again.
    std::atomic<int> snapshots = 0;
    ListenSocket listeners(
        node.Url, [&](const Wire::SnapshotMessage&) { ++snapshots; },
        [&] {
            for (int device = 0; device < Devices; ++device)
                listeners.Send({.Id = device,
                                .Token = devices[device].Token,
                                .Target = {.Path = SavePathOf(devices[device].UserId)}});
        });
    std::atomic<bool> stopping = false;
    std::atomic<int> answered = 0;
    std::atomic<int> unavailable = 0;
    std::vector<std::thread> players;
    players.reserve(Devices);
    for (int device = 0; device < Devices; ++device)
        players.emplace_back([&, device] {
            HttpClientConnection client(node.Url);
            const std::string path = EscapeUrl(SavePathOf(devices[device].UserId));
            for (int n = 0; !stopping; ++n) {
                const bool save = n % 4 == 0;
                HttpReply reply;
                try {
                    reply = client.Send(
                        "POST", fmt::format("{}?verb={}&path={}", Wire::Database, save ? "Set" : "Get", path),
                        devices[device].Token,
                        save ? fmt::format(R"({{"Metadata":{{}},"SavegameJsonString":"{}"}})", n) : "", 5s);
                } catch (const FunctionsError& error) {
                    ADD_FAILURE() << "the node did not answer: " << static_cast<int>(error.Code);
                    return;
                }
                if (reply.Status == 200)
                    ++answered;
                else if (reply.Status == 503)
                    ++unavailable;
                else
                    ADD_FAILURE() << reply.Status << " " << reply.Body;
            }
        });
    const auto awaitCount = [](const std::atomic<int>& count, int above) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (count <= above && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        return count > above;
    };
    // Back once it has held its database for a while, as /ready says; a stop before then goes on with the outage.
    const auto awaitReady = [&] {
        HttpClientConnection probes(node.Url);
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (probes.Send("GET", Wire::NodeReady, "", "").Status != 200 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(50ms);
        return std::chrono::steady_clock::now() < deadline;
    };
    for (int stop = 0; stop < Stops; ++stop) {
        SCOPED_TRACE(fmt::format("stop {}", stop));
        EXPECT_TRUE(awaitCount(answered, answered + 200)) << "the calls go through";
        EXPECT_TRUE(awaitReady()) << "the node is back";
        cluster.StopAtOnce();
        EXPECT_TRUE(awaitCount(unavailable, unavailable)) << "the calls meet the outage";
        cluster.Start();
    }
    EXPECT_TRUE(awaitCount(answered, answered + 200));
    EXPECT_TRUE(awaitReady());
    stopping = true;
    for (std::thread& player : players)
        player.join();
    EXPECT_GT(snapshots, Devices);

    HttpClientConnection client(node.Url);
    const std::string metrics = client.Send("GET", Wire::NodeMetrics, "", "").Body;
    EXPECT_NE(metrics.find(fmt::format("brackwold_database_outages_total {}\n", Stops)), std::string::npos) << metrics;
    node.Kill(SIGTERM);
    std::ifstream log(own.LogPath);
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);)
        lines.push_back(line);
    const std::string all = fmt::format("{}", fmt::join(lines, "\n"));
    EXPECT_EQ(Count(lines, "lost its database"), Stops) << all;
    EXPECT_EQ(Count(lines, "reaches its database again"), Stops) << all;
    EXPECT_EQ(Count(lines, "error:"), 0) << all;
    // Every line begins with its time, as no entry runs over several.
    EXPECT_TRUE(std::ranges::all_of(lines, [](const std::string& line) { return line.starts_with("20"); })) << all;
}

} // namespace
} // namespace brackwold
