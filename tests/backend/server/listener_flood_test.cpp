// Measurements, off by default for the minutes they take: a node process beside floods of one account's listeners,
// and what the players beside them hear. Each prints its figures, and fails when the players beside the flood are
// not served as the node's bounds keep them.

#include "backend/server/http_client.h"
#include "base/records/serialization.h"
#include "tests/backend/server/node_process.h"
#include "tests/backend/server/raw_web_sockets.h"
#include "tests/backend/support/test_stores.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string SavePath(const SignInAnswer& player) {
    return "production/cloudSave/" + player.UserId + "/Savegame";
}

/// A cloud save of about a kilobyte that names its round.
std::string Save(int round) {
    return fmt::format(R"({{"Metadata":{{"SavegameId":"r{}","SavegameVersion":84,"ForceLoad":false}},)"
                       R"("SavegameJsonString":"{}"}})",
                       round, std::string(900, 'x'));
}

struct FloodNode {
    explicit FloodNode(const std::string& extraSettings = "") {
        std::ofstream(settingsPath) << fmt::format(R"({{"Port": 0, {} "Config": {{"Database": "{}"}}}})", extraSettings,
                                                   database.Connection());
        node.emplace(settingsPath.string(), (folder.Path() / "node.log").string());
    }

    SignInAnswer SignIn(HttpClientConnection& client, const std::string& secret) {
        const HttpReply reply =
            client.Send("POST", Wire::SignIn, "", Serialize(SignInRequest{"device", secret}, Wire::Format));
        ThrowIfRefused(reply);
        return ParseRecord<SignInAnswer>(reply.Body, Wire::Format);
    }

    /// False when the node did not answer the write in time, or refused it.
    static bool Write(HttpClientConnection& client, const SignInAnswer& player, int round) {
        try {
            ThrowIfRefused(client.Send("POST", fmt::format("{}?verb=Set&path={}", Wire::Database, SavePath(player)),
                                       player.Token, Save(round)));
            return true;
        } catch (const FunctionsError&) {
            return false;
        }
    }

    TestDatabase database{*PostgresServer()};
    TemporaryFolder folder;
    std::filesystem::path settingsPath = folder.Path() / "settings.json";
    std::optional<NodeProcess> node;
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

/// The longest that the other player may wait to hear its own change beside the flood: its change is one frame among
/// the flood's 128 a second, which a node sends in a few milliseconds.
constexpr double MostMilliseconds = 250;

TEST(ListenerFloodTest, DISABLED_OneAccountsListenersBesideAnotherPlayersChange) {
    if (!PostgresServer())
        GTEST_SKIP() << "no PostgreSQL cluster";
    // FLOOD_SETTINGS adds to the node's settings, e.g. bounds that let the whole flood in: "\"MaxListenersPerAccount\":
    // 102400,".
    const char* extra = std::getenv("FLOOD_SETTINGS");
    FloodNode flood(extra ? extra : "");
    HttpClientConnection client(flood.node->Url);
    const SignInAnswer flooder = flood.SignIn(client, std::string(64, 'f'));
    const SignInAnswer player = flood.SignIn(client, std::string(64, 'p'));
    FloodNode::Write(client, flooder, 0);

    constexpr int Sockets = 100, ListenersEach = 1024;
    std::atomic<long long> bytes = 0, taken = 0, refused = 0;
    std::atomic<int> connected = 0;
    std::vector<std::unique_ptr<ListenSocket>> sockets;
    sockets.reserve(Sockets);
    for (int s = 0; s < Sockets; ++s)
        sockets.push_back(std::make_unique<ListenSocket>(
            flood.node->Url,
            [&](const Wire::SnapshotMessage& message) {
                bytes += static_cast<long long>(message.Json ? message.Json->size() + 30 : 30);
                if (message.Error == CallableStatusCode::ResourceExhausted)
                    ++refused;
            },
            [&] { ++connected; }));
    while (connected < Sockets)
        std::this_thread::sleep_for(10ms);
    for (const auto& socket : sockets)
        for (int id = 1; id <= ListenersEach; ++id)
            socket->Send({.Id = id, .Token = flooder.Token, .Target = {.Path = SavePath(flooder)}});
    std::this_thread::sleep_for(5s);
    taken = static_cast<long long>(Sockets) * ListenersEach - refused;

    // The other player hears its own changes.
    std::mutex mutex;
    std::optional<Clock::time_point> written;
    int round = 0;
    std::vector<double> latencies;
    ListenSocket own(
        flood.node->Url,
        [&](const Wire::SnapshotMessage& message) {
            const std::scoped_lock lock(mutex);
            if (written && message.Json && message.Json->find(fmt::format("\"r{}\"", round)) != std::string::npos) {
                latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - *written).count());
                written.reset();
            }
        },
        [&] { ++connected; });
    while (connected < Sockets + 1)
        std::this_thread::sleep_for(10ms);
    own.Send({.Id = 1, .Token = player.Token, .Target = {.Path = SavePath(player)}});
    std::this_thread::sleep_for(1s);

    std::atomic<bool> flooding = true;
    std::thread changer([&] {
        HttpClientConnection writer(flood.node->Url);
        for (int r = 1; flooding; ++r) {
            FloodNode::Write(writer, flooder, r);
            std::this_thread::sleep_for(1s);
        }
    });
    std::this_thread::sleep_for(3s);
    const long long bytesBefore = bytes;
    const auto start = Clock::now();
    constexpr int Rounds = 10;
    int failedWrites = 0;
    for (int r = 1; r <= Rounds; ++r) {
        {
            const std::scoped_lock lock(mutex);
            round = r;
            written = Clock::now();
        }
        if (!FloodNode::Write(client, player, r))
            ++failedWrites;
        // The next change once this one was heard, or given up on.
        for (int waited = 0; waited < 300; ++waited) {
            {
                const std::scoped_lock lock(mutex);
                if (!written)
                    break;
            }
            std::this_thread::sleep_for(50ms);
        }
        std::this_thread::sleep_for(1s);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double megabytes = static_cast<double>(bytes - bytesBefore) / 1e6;
    flooding = false;
    changer.join();
    const std::scoped_lock lock(mutex);
    fmt::print(
        "flood: {} listeners taken, {} refused; the flood's sockets received {:.1f} MB/s; the other player heard "
        "{} of {} changes ({} writes not answered), p50 {:.1f} ms, max {:.1f} ms\n",
        taken.load(), refused.load(), megabytes / seconds, latencies.size(), Rounds, failedWrites,
        Percentile(latencies, 0.5), Percentile(latencies, 1.0));
    if (!extra)
        EXPECT_EQ(taken, 128) << "the flooding account's share of the node's listeners";
    // The flood's account holds its share of the node, and so the other player hears each of its own changes, in
    // milliseconds; a node that let the whole flood in kept it waiting for seconds.
    EXPECT_EQ(failedWrites, 0);
    EXPECT_EQ(latencies.size(), static_cast<std::size_t>(Rounds)) << "the other player's changes heard";
    EXPECT_LT(Percentile(latencies, 1.0), MostMilliseconds) << "the other player's slowest change";
}

TEST(ListenerFloodTest, DISABLED_AFullNodeOfOneAccountsSocketsBesideQuietPlayers) {
    if (!PostgresServer())
        GTEST_SKIP() << "no PostgreSQL cluster";
    constexpr int Cap = 2000, Quiet = 20, FloodAccounts = 250;
    FloodNode flood(fmt::format(R"("MaxConnections": {}, "MaxConnectionsPerAddress": {}, "Threads": 8,)", Cap, Cap));
    HttpClientConnection client(flood.node->Url);
    std::vector<SignInAnswer> quiet, flooders;
    for (int i = 0; i < Quiet; ++i)
        quiet.push_back(flood.SignIn(client, fmt::format("q{:063}", i)));
    for (int i = 0; i < FloodAccounts; ++i)
        flooders.push_back(flood.SignIn(client, fmt::format("f{:063}", i)));

    std::atomic<int> connected = 0;
    const auto listenOf = [](const SignInAnswer& who) {
        return Wire::ListenMessage{.Id = 1, .Token = who.Token, .Target = {.Path = SavePath(who)}};
    };
    // The quiet players connect first and say nothing more.
    net_streams::net::io_context io;
    std::vector<std::unique_ptr<RawWebSocket>> players;
    for (const SignInAnswer& who : quiet) {
        players.push_back(UpgradeFrom(io, "127.0.0.61", std::stoi(flood.node->Url.Port)));
        EXPECT_EQ(ListenOn(*players.back(), listenOf(who)).Error, CallableStatusCode::None);
    }
    // The flood's sockets send their listener again on each new connection, as a game's do.
    std::vector<std::unique_ptr<ListenSocket>> floods;
    const auto make = [&](std::vector<std::unique_ptr<ListenSocket>>& into, const Wire::ListenMessage listen) {
        auto holder = std::make_shared<ListenSocket*>(nullptr);
        into.push_back(std::make_unique<ListenSocket>(
            flood.node->Url, [](const Wire::SnapshotMessage&) {},
            [holder, listen, &connected] {
                ++connected;
                if (*holder)
                    (*holder)->Send(listen);
            }));
        *holder = into.back().get();
        into.back()->Send(listen);
    };
    std::this_thread::sleep_for(1s);
    // The flood fills the node, as many sockets for each account as it needs, and speaks every 5 s.
    const int floodSockets = Cap - Quiet - 8;
    for (int s = 0; s < floodSockets; ++s)
        make(floods, listenOf(flooders[static_cast<std::size_t>(s % FloodAccounts)]));
    std::atomic<bool> speaking = true;
    std::thread speaker([&] {
        while (speaking) {
            for (std::size_t s = 0; s < floods.size() && speaking; ++s)
                floods[s]->Send(listenOf(flooders[s % FloodAccounts]));
            std::this_thread::sleep_for(5s);
        }
    });
    std::this_thread::sleep_for(10s);
    fmt::print("the flood made {} connections\n", connected.load());
    // Then more of the flood's sockets arrive.
    const auto before = Clock::now();
    std::vector<std::unique_ptr<ListenSocket>> more;
    for (int s = 0; s < 200; ++s)
        make(more, listenOf(flooders[static_cast<std::size_t>(s % FloodAccounts)]));
    std::this_thread::sleep_for(5s);
    int lost = 0;
    for (const auto& socket : players)
        lost += EndsWithin(socket->next_layer(), 10ms) ? 1 : 0;
    speaking = false;
    speaker.join();
    fmt::print("full node: {} of {} quiet players' sockets closed within {:.1f} s of 200 more sockets arriving\n", lost,
               Quiet, std::chrono::duration<double>(Clock::now() - before).count());
    EXPECT_EQ(lost, 0) << "a quiet player's only socket made room for the flood";
}

} // namespace
} // namespace brackwold
