#include "backend/backend_server.h"
#include "backend/server/address_allowance.h"
#include "backend/server/http_server.h"
#include "backend/shared_token_seal.h"
#include "backend/store/sqlite_store.h"
#include "backend/token_seal.h"
#include "base/crypto/entropy.h"
#include "base/files/disk_file_system.h"
#include "base/files/temporary_folder.h"
#include "base/text/url.h"
#include "base/time/manual_clock.h"
#include "raw_web_sockets.h"
#include "tests/backend/support/counting_store.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;
using namespace net_streams;
using Clock = std::chrono::steady_clock;

constexpr auto HalfDelay = std::chrono::milliseconds(RefusalDelay) / 2;

/// A node on a file of its own whose reads of the store are counted, with a small allowance for the tokens of nobody
/// of each address; and a second node on the same file, which issues tokens that the first has never seen.
class EndedTokensTest : public testing::Test {
protected:
    EndedTokensTest() {
        Settings.Port = 0;
        Settings.Threads = 4;
        Settings.MaxConnectionsPerAddress = 32;
        Settings.AddressUnknownTokensPerSecond = 2;
        Server = std::make_unique<HttpServer>(Node, Settings);
        Server->Start();
    }

    static std::string SavePath(const std::string& account) {
        return fmt::format("production/cloudSave/{}/Savegame", account);
    }

    /// A read of the account's cloud save, or a write of one, with the token.
    static http::request<http::string_body> Save(const std::string& token, const std::string& account, bool write) {
        http::request<http::string_body> request(
            http::verb::post,
            fmt::format("{}?verb={}&path={}", Wire::Database, write ? "Set" : "Get", EscapeUrl(SavePath(account))), 11);
        request.set(http::field::authorization, "Bearer " + token);
        if (write)
            request.body() = R"({"Metadata":{"SavegameId":"s","SavegameVersion":84,"DeviceId":"d",)"
                             R"("UpdatedUtc":"2026-01-01T00:00:00+00:00","TotalPlayTime":"01:00:00",)"
                             R"("ForceLoad":false},"SavegameJsonString":"{}"})";
        return request;
    }

    /// A player's reads of its save from the address, on a connection it keeps: each served, and how long the
    /// slowest of them after the first took.
    Clock::duration ExpectServed(const char* from, const SignInAnswer& player, Clock::duration& first) {
        net::io_context io;
        tcp::socket socket = ConnectFrom(io, from, Server->Port());
        Clock::duration slowest{};
        for (int i = 0; i < 8; ++i) {
            std::this_thread::sleep_for(100ms);
            const auto start = Clock::now();
            const auto answer = AskOn(socket, Save(player.Token, player.UserId, false));
            EXPECT_TRUE(answer && answer->result_int() == 200) << i << (answer ? answer->body() : " closed");
            (i == 0 ? first : slowest) = std::max(i == 0 ? first : slowest, Clock::now() - start);
        }
        return slowest;
    }

    ManualClock Time;
    TemporaryFolder Folder;
    DiskFileSystem Files{Folder.Path()};
    SqliteStore Store{Files, "backend.sqlite", Time};
    CountingStore Counted{Store};
    SecureEntropy Entropy;
    BackendServer Node{Time, Entropy, Counted, {}};
    SqliteStore OtherStore{Files, "backend.sqlite", Time};
    BackendServer OtherNode{Time, Entropy, OtherStore, {}};
    ServerSettings Settings;
    std::unique_ptr<HttpServer> Server;
};

// A client holds as many ended tokens as it likes (each sign-in of one device ends its account's oldest token once it
// holds eight), and sends them from one address on every connection that it may hold. The node has met each once
// already and remembers only the last 32,768 of them, so it cannot tell the rest name nobody: without a bound, each
// would cost a read again. Forty thousand of them, of the nodes' own form and key, which the store holds for nobody, as
// it holds no ended token; made so, as that many sign-ins would take the test tens of seconds.
TEST_F(EndedTokensTest, EndedTokensFromOneAddressCostBoundedReadsWhileItsPlayersAreServed) {
    constexpr int Ended = 40'000;
    const std::string first = Node.SignIn({"device", std::string(64, 'e')}).Token;
    std::string key;
    Store.Write([&](IStoreTransaction& transaction) { key = transaction.KeepSecret(SharedTokenSeal::KeyName, ""); });
    const TokenSeal seal(key);
    std::vector<std::string> tokens;
    tokens.reserve(Ended);
    while (tokens.size() < Ended)
        tokens.push_back(seal.Seal(Entropy.NextBytes(TokenSeal::RandomBytes)));
    ASSERT_TRUE(seal.Checks(first)) << "the nodes' own key";
    for (const std::string& token : tokens)
        ASSERT_FALSE(Node.CallerAccount(token));
    const SignInAnswer known = Node.SignIn({"device", std::string(64, 'p')});
    ASSERT_TRUE(Node.CallerAccount(known.Token));
    const SignInAnswer elsewhere = OtherNode.SignIn({"device", std::string(64, 'q')});

    // Ten clients send the ended tokens over HTTP, half of them writes with a body, and one more on a WebSocket,
    // each asking again as soon as it is answered, the tokens in the order the node forgot them.
    constexpr auto Attack = 4s;
    constexpr const char* From = "127.0.5.1";
    constexpr int HttpClients = 10;
    std::atomic<int> next = 0;
    std::atomic<int> answered = 0;
    std::atomic<bool> going = true;
    const int reads = Counted.Reads;
    const auto start = Clock::now();
    std::vector<std::thread> clients;
    clients.reserve(HttpClients + 1);
    for (int c = 0; c < HttpClients; ++c)
        clients.emplace_back([&, c] {
            net::io_context io;
            std::optional<tcp::socket> socket;
            while (going) {
                if (!socket)
                    socket = ConnectFrom(io, From, Server->Port());
                const auto answer = AskOn(*socket, Save(tokens[next++ % Ended], known.UserId, c % 2 == 0));
                if (!answer || !answer->keep_alive())
                    socket.reset();
                if (answer) {
                    EXPECT_EQ(answer->result_int(), 401);
                    ++answered;
                }
            }
        });
    clients.emplace_back([&] {
        net::io_context io;
        const std::unique_ptr<RawWebSocket> socket = UpgradeFrom(io, From, Server->Port());
        for (long long id = 1; going; ++id) {
            const Wire::SnapshotMessage answer = ListenOn(
                *socket, {.Id = id, .Token = tokens[next++ % Ended], .Target = {.Path = SavePath(known.UserId)}});
            EXPECT_EQ(answer.Error, CallableStatusCode::Unauthenticated);
            ++answered;
        }
    });

    // Meanwhile, from the same address, a player whose token the node has served, and one whose token another node
    // issued: the first is never held, the second only for its first lookup.
    std::this_thread::sleep_for(1s);
    Clock::duration knownFirst{};
    Clock::duration elsewhereFirst{};
    const Clock::duration knownSlowest = ExpectServed(From, known, knownFirst);
    const Clock::duration elsewhereSlowest = ExpectServed(From, elsewhere, elsewhereFirst);
    std::this_thread::sleep_until(start + Attack);
    going = false;
    for (std::thread& client : clients)
        client.join();
    const int read = Counted.Reads - reads;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count() + 1;

    EXPECT_LT(knownFirst, HalfDelay);
    EXPECT_LT(knownSlowest, HalfDelay);
    EXPECT_LT(elsewhereFirst, 2 * std::chrono::milliseconds(RefusalDelay));
    EXPECT_LT(elsewhereSlowest, HalfDelay) << "once served, the token is known";
    // The address's burst and allowance, then one read a moment on each of its connections; and the players' own, a
    // lookup of the token that the node had not seen and a read of the save for each call.
    const double bound = AddressUnknownTokensBurst(Settings) + Settings.AddressUnknownTokensPerSecond * seconds +
                         (HttpClients + 1) * seconds + 1 + 2 * 8;
    EXPECT_LE(read, bound) << answered << " ended tokens answered";
    EXPECT_GT(answered, HttpClients + 1);
    net::io_context io;
    tcp::socket socket = ConnectFrom(io, "127.0.5.9", Server->Port());
    const auto metrics = AskOn(socket, {http::verb::get, std::string(Wire::NodeMetrics), 11});
    ASSERT_TRUE(metrics);
    EXPECT_EQ(metrics->body().find("\nbrackwold_token_lookups_deferred_total 0\n"), std::string::npos);
    EXPECT_NE(metrics->body().find("\nbrackwold_token_lookups_deferred_total "), std::string::npos);
}

} // namespace
} // namespace brackwold
