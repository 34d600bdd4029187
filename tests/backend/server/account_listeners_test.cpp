/*
 * Checks over real WebSockets how a node backed by PostgreSQL bounds what one account may hold.
 * The first test fills an account's sockets and listeners, reads the refusals from the node's
 * metrics, frees a socket, and then writes a save to count who hears it. The second lowers the
 * node's connection limit and watches which sockets are closed to admit new players. Each test
 * makes its database before its node, so the node is gone when the database is dropped, and both
 * are skipped without a cluster.
 */
#include "base/records/serialization.h"
#include "tests/backend/server/raw_web_sockets.h"
#include "tests/backend/server/snapshots.h"
#include "tests/backend/server/test_node.h"
#include "tests/backend/support/test_stores.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;

/// A cloud save whose savegame text needs escaping on the wire.
std::string Save(int round) {
    return fmt::format(R"({{"Metadata":{{"SavegameId":"s{}","SavegameVersion":84,"ForceLoad":false}},)"
                       R"("SavegameJsonString":"{{\"say\":\"caf\u00e9 \\\"{}\\\"\\n\"}}"}})",
                       round, round);
}

std::string SavePath(const SignInAnswer& player) {
    return "production/cloudSave/" + player.UserId + "/Savegame";
}

/// The listeners of one socket, as the game's client holds them.
struct Listening {
    // The callbacks capture this, so the object must stay where it was built; the tests hold it by
    // unique_ptr.
    explicit Listening(const BackendUrl& url)
        : Socket(url, [this](const Wire::SnapshotMessage& message) { Heard.Add(message); }, [this] { ++Connected; }) {
        while (Connected == 0)
            std::this_thread::sleep_for(5ms);
    }

    /// Sends the listeners and gives the errors of their first answers, in order.
    std::vector<CallableStatusCode> Listen(const std::string& token, const std::string& path, long long from,
                                           int count) {
        // What was heard so far marks where this batch begins. Answers are told by position, not
        // by id, so no listener on this socket may hear a change while this waits.
        const std::size_t before = Heard.AwaitCount(0).size();
        for (long long id = from; id < from + count; ++id)
            Socket.Send({.Id = id, .Token = token, .Target = {.Path = path}});
        std::vector<Wire::SnapshotMessage> seen = Heard.AwaitCount(before + static_cast<std::size_t>(count));
        std::vector<CallableStatusCode> errors;
        for (std::size_t i = before; i < seen.size(); ++i)
            errors.push_back(seen[i].Error);
        return errors;
    }

    // Declared before Socket, as is Connected: the socket's callbacks write to both, so they must
    // be built before it and destroyed after it.
    Snapshots Heard;
    std::atomic<int> Connected = 0;
    ListenSocket Socket;
};

int Count(const std::vector<CallableStatusCode>& errors, CallableStatusCode code) {
    return static_cast<int>(std::ranges::count(errors, code));
}

TEST(AccountListenersTest, OneAccountHoldsItsShareOfWebSocketsAndListenersAndEveryOneHearsEachChange) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    Node node(database.Connection(), {});
    const SignInAnswer flooder = node.SignIn(std::string(64, 'f'));
    const SignInAnswer player = node.SignIn(std::string(64, 'p'));
    ASSERT_EQ(
        node.Send("POST", fmt::format("{}?verb=Set&path={}", Wire::Database, SavePath(flooder)), flooder.Token, Save(0))
            .Status,
        200);

    // The node's defaults: 8 WebSockets an account, 128 listeners in all.
    std::vector<std::unique_ptr<Listening>> sockets;
    // The ninth connects like the rest, since a socket counts towards an account once a listener
    // on it brings a token.
    sockets.reserve(9);
    for (int s = 0; s < 9; ++s)
        sockets.push_back(std::make_unique<Listening>(node.Url));
    // 8 sockets of 16 listeners make 128, which reaches both bounds at once. Ids belong to their
    // socket, so each may use 1 to 16.
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(Count(sockets[s]->Listen(flooder.Token, SavePath(flooder), 1, 16), CallableStatusCode::None), 16);
    EXPECT_EQ(sockets[8]->Listen(flooder.Token, SavePath(flooder), 1, 1),
              std::vector{CallableStatusCode::ResourceExhausted})
        << "a ninth WebSocket";
    // This socket already counts for the account, so the bound on listeners is what refuses id 17.
    EXPECT_EQ(sockets[0]->Listen(flooder.Token, SavePath(flooder), 17, 1),
              std::vector{CallableStatusCode::ResourceExhausted})
        << "a 129th listener";
    // Read before the retries below, which may add refusals of their own. The newline after the 1
    // keeps a count such as 10 from matching.
    const std::string metrics = node.Send("GET", std::string(Wire::NodeMetrics), "").Body;
    for (const char* refused : {"brackwold_listeners_refused_total{reason=\"account_sockets\"} 1\n",
                                "brackwold_listeners_refused_total{reason=\"account_listeners\"} 1\n"})
        EXPECT_NE(metrics.find(refused), std::string::npos)
            << "an operator sees the account at its bounds: " << refused;
    EXPECT_EQ(sockets[0]->Listen(flooder.Token, SavePath(flooder), 16, 1), std::vector{CallableStatusCode::None})
        << "one sent again takes the place of the one it replaces";
    EXPECT_EQ(sockets[8]->Listen(player.Token, SavePath(player), 1, 1), std::vector{CallableStatusCode::None})
        << "another account is served on the same sockets";

    // A WebSocket that goes gives its places back.
    sockets[1].reset();
    // The node may notice the closed socket some time later, so the listener is tried again until
    // it is taken. Each refused try also leaves a message in Heard, which is why the counts are
    // taken after this loop.
    bool taken = false;
    for (int tries = 0; tries < 100 && !taken; ++tries) {
        taken = sockets[8]->Listen(flooder.Token, SavePath(flooder), 2, 1) == std::vector{CallableStatusCode::None};
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(taken);

    // Every listener hears the change once, and whole, however many share it.
    std::vector<std::size_t> before;
    before.reserve(sockets.size());
    for (const auto& socket : sockets)
        before.push_back(socket ? socket->Heard.AwaitCount(0).size() : 0);
    // Formatted twice: the doubled braces leave a {} for the verb, filled in below. The pattern is
    // then no longer a constant, hence fmt::runtime.
    const std::string path = fmt::format("{}?verb={{}}&path={}", Wire::Database, SavePath(flooder));
    ASSERT_EQ(node.Send("POST", fmt::format(fmt::runtime(path), "Set"), flooder.Token, Save(1)).Status, 200);
    const std::optional<std::string> stored =
        ParseRecord<DatabaseAnswer>(node.Send("POST", fmt::format(fmt::runtime(path), "Get"), flooder.Token).Body,
                                    Wire::Format)
            .Value;
    // The id "s1" shows that the answer is the new round and not round 0, so the snapshots below
    // are compared with the changed save.
    ASSERT_TRUE(stored && stored->find("s1") != std::string::npos);
    for (std::size_t s = 0; s < sockets.size(); ++s) {
        if (!sockets[s])
            continue;
        SCOPED_TRACE(s);
        // The last socket holds two listeners, but the other player's follows a path that did not
        // change; just the flooder's id 2 hears this one.
        const std::size_t listeners = s == 8 ? 1 : 16;
        const std::vector<Wire::SnapshotMessage> seen = sockets[s]->Heard.AwaitCount(before[s] + listeners);
        ASSERT_EQ(seen.size(), before[s] + listeners);
        std::vector<long long> ids;
        for (std::size_t i = before[s]; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].Json, stored);
            ids.push_back(seen[i].Id);
        }
        // Listeners may be told in any order. Sorting brings equal ids together, and with the
        // count already matched, no repeat means that none was missed.
        std::ranges::sort(ids);
        EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end()) << "each listener once";
    }
}

TEST(AccountListenersTest, AFullNodeMakesRoomFromWhatAnAccountHoldsBeyondItsShareAndNeverFromAPlayersOnlySocket) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    ServerSettings settings = Node::SettingsOf(database.Connection(), {});
    // Room for four WebSockets, and one connection more for calls.
    settings.MaxConnections = 5;
    Node node(settings);
    std::vector<SignInAnswer> players;
    // One account for each letter: 0 is the quiet player, 1 the flood, 2 and 3 the arrivals.
    for (const char name : std::string("qfab"))
        players.push_back(node.SignIn(std::string(64, name)));
    // The client that signed the players in may still hold a connection, which would count against
    // the five; the wait lets the node see it go.
    node.Client.reset();
    std::this_thread::sleep_for(100ms);

    net_streams::net::io_context io;
    const auto listen = [&](RawWebSocket& socket, const SignInAnswer& who) {
        return ListenOn(socket, {.Id = 1, .Token = who.Token, .Target = {.Path = SavePath(who)}}).Error;
    };
    // A quiet player, and an account whose sockets fill the node and speak after it.
    const std::unique_ptr<RawWebSocket> quiet = UpgradeFrom(io, "127.0.0.51", node.Server->Port());
    ASSERT_EQ(listen(*quiet, players[0]), CallableStatusCode::None);
    std::vector<std::unique_ptr<RawWebSocket>> flood;
    for (int s = 0; s < 3; ++s) {
        flood.push_back(UpgradeFrom(io, "127.0.0.52", node.Server->Port()));
        ASSERT_EQ(listen(*flood.back(), players[1]), CallableStatusCode::None);
    }
    // Speaking again under the same id leaves the quiet player silent the longest, so a node that
    // closed sockets by silence alone would take that player's first.
    for (const auto& socket : flood)
        ASSERT_EQ(listen(*socket, players[1]), CallableStatusCode::None);

    // New players are served at the cost of that account's sockets beyond its first.
    std::vector<std::unique_ptr<RawWebSocket>> arrivals;
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        arrivals.push_back(UpgradeFrom(io, "127.0.0.53", node.Server->Port()));
        // Room is made at the upgrade, before the arrival has named its account. The flood's
        // sockets go in the order they last spoke: the first, then the second, which leaves it
        // one.
        EXPECT_TRUE(EndsWithin(flood[static_cast<std::size_t>(s)]->next_layer(), 2s)) << "the flood's made room";
        EXPECT_EQ(listen(*arrivals.back(), players[2 + static_cast<std::size_t>(s)]), CallableStatusCode::None);
    }
    // With every socket its player's only one, the next WebSocket is declined and no player loses a socket.
    RawWebSocket declined(ConnectFrom(io, "127.0.0.54", node.Server->Port()));
    net_streams::beast::error_code error;
    // The TCP connection fits as the fifth, so the refusal comes as an answer to the upgrade.
    declined.handshake("127.0.0.1", std::string(Wire::Listen), error);
    EXPECT_EQ(error, net_streams::websocket::error::upgrade_declined);
    for (RawWebSocket* kept : {quiet.get(), flood[2].get(), arrivals[0].get(), arrivals[1].get()})
        EXPECT_FALSE(EndsWithin(kept->next_layer(), 200ms)) << "a player's only socket went";
}

} // namespace
} // namespace brackwold
