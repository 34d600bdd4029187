#include "backend/server/address_allowance.h"
#include "backend/server/beast_streams.h"
#include "backend/server/http_server.h"
#include "base/records/serialization.h"
#include "base/text/url.h"
#include "memory_endpoint.h"
#include "raw_web_sockets.h"
#include "tests/backend/server/test_node.h"
#include "tests/backend/support/test_stores.h"

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;
using namespace net_streams;
using Clock = AddressAllowance::Clock;

TEST(AddressAllowanceTest, AnAddressSpendsItsBurstAtOnceAndThenOneForEachMomentOfItsAllowance) {
    AddressAllowance allowance(4, 10);
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < 10; ++i) {
        ASSERT_FALSE(allowance.Spent("a", start)) << i;
        allowance.Spend("a", start);
    }
    EXPECT_TRUE(allowance.Spent("a", start));
    EXPECT_EQ(allowance.SecondsUntilFree("a", start), 1);
    EXPECT_FALSE(allowance.Spent("b", start)) << "another address has its own";
    EXPECT_TRUE(allowance.Spent("a", start + 200ms)) << "a quarter of a second drains one";
    EXPECT_FALSE(allowance.Spent("a", start + 250ms));
    allowance.Spend("a", start + 250ms);
    EXPECT_TRUE(allowance.Spent("a", start + 260ms));
    // An address kept at its allowance for long is never spent past its burst: it is free a moment after it stops.
    for (int i = 0; i < 1000; ++i)
        allowance.Spend("a", start + 1s);
    EXPECT_FALSE(allowance.Spent("a", start + 1250ms));
}

TEST(AddressAllowanceTest, AddressesThatHaveDrainedAreForgotten) {
    AddressAllowance allowance(10, 1);
    const Clock::time_point start = Clock::now();
    // Each costs once and goes; a tenth of a second drains it whole.
    for (int i = 0; i < 100000; ++i)
        allowance.Spend(std::to_string(i), start + i * 1ms);
    EXPECT_LT(allowance.Addresses(), 3000U);
    EXPECT_TRUE(allowance.Spent("99999", start + 99999ms)) << "one that has not drained is kept";
}

/// A node with a small share for each address and small allowances, and clients from loopback addresses of their own.
class AddressAllowanceNodeTest : public testing::Test {
protected:
    AddressAllowanceNodeTest() {
        Settings.Port = 0;
        Settings.Threads = 2;
        Settings.MaxConnections = 100;
        Settings.MaxConnectionsPerAddress = 4;
        Settings.AddressClosesPerSecond = 2;
        Settings.AddressUnknownTokensPerSecond = 2;
        Server = std::make_unique<HttpServer>(Endpoint, Settings);
        Server->Start();
    }

    tcp::socket Connect(const char* from) { return ConnectFrom(Io, from, Server->Port()); }

    /// The answer to a request sent on the socket; none when the node closed it first. A refusal for now says when
    /// to ask again.
    static std::optional<http::response<http::string_body>> Ask(tcp::socket& socket,
                                                                http::request<http::string_body> request) {
        std::optional<http::response<http::string_body>> answer = AskOn(socket, std::move(request));
        if (answer && answer->result_int() == 429)
            EXPECT_GT(std::atoi(std::string((*answer)[http::field::retry_after]).c_str()), 0);
        return answer;
    }

    static http::request<http::string_body> Call(const std::string& token, std::string body = R"({"version":1})") {
        http::request<http::string_body> request(http::verb::post, "/v1/call/echo", 11);
        request.set(http::field::authorization, "Bearer " + token);
        request.body() = std::move(body);
        return request;
    }

    /// The status of a request on a new connection from the address, or 0 when the node closed it first.
    int AskAnew(const char* from, http::request<http::string_body> request) {
        tcp::socket socket = Connect(from);
        const auto answer = Ask(socket, std::move(request));
        return answer ? answer->result_int() : 0;
    }

    /// A series of the node's metrics, as its operators read it.
    long long Metric(std::string_view series) {
        tcp::socket socket = Connect("127.0.9.9");
        const auto answer = AskOn(socket, {http::verb::get, std::string(Wire::NodeMetrics), 11});
        const std::string line = fmt::format("\n{} ", series);
        const std::size_t at = answer ? answer->body().find(line) : std::string::npos;
        return at == std::string::npos ? -1 : std::stoll(answer->body().substr(at + line.size()));
    }

    ServerSettings Settings;
    net::io_context Io;
    MemoryEndpoint Endpoint;
    std::unique_ptr<HttpServer> Server;
    const std::string Token = Endpoint.SignIn({"device", "player"}).Token;
};

TEST_F(AddressAllowanceNodeTest, AnAddressThatConnectsAgainAndAgainWithHeadsThatSendNothingWaitsAMomentForEachRefusal) {
    // Twice the address's share of clients that send nothing, each connecting again as soon as it is closed.
    constexpr auto Attack = 1500ms;
    std::atomic<bool> going = true;
    const int attackers = 2 * Settings.MaxConnectionsPerAddress;
    std::vector<std::thread> clients;
    clients.reserve(attackers);
    for (int c = 0; c < attackers; ++c)
        clients.emplace_back([&] {
            net::io_context io;
            while (going) {
                tcp::socket socket = ConnectFrom(io, "127.0.8.1", Server->Port());
                socket.non_blocking(true);
                std::array<char, 16> nothing{};
                beast::error_code error = net::error::would_block;
                while (going && error == net::error::would_block) {
                    socket.read_some(net::buffer(nothing), error);
                    std::this_thread::sleep_for(1ms);
                }
            }
        });
    std::this_thread::sleep_for(Attack);
    EXPECT_EQ(AskAnew("127.0.8.2", Call(Token)), 200) << "another address is served beside it";
    const long long evicted = Metric("brackwold_connections_evicted_total");
    going = false;
    for (std::thread& client : clients)
        client.join();

    // Its share at once, and two a second after; a client thread's last may have gone on since.
    const double seconds = std::chrono::duration<double>(Attack).count() + 1;
    EXPECT_LE(evicted, Settings.MaxConnectionsPerAddress + Settings.AddressClosesPerSecond * seconds + 1);
    // Those refused so are held a moment before they are closed: each client is refused once a moment or so, not as
    // fast as it can connect.
    const long long refused = Metric("brackwold_connections_refused_total{reason=\"address_pace\"}");
    EXPECT_GT(refused, 0);
    EXPECT_LE(refused, attackers * seconds);

    // A moment after, the address's waiting connections make room for its next again.
    std::vector<tcp::socket> waiting;
    waiting.reserve(Settings.MaxConnectionsPerAddress);
    for (int c = 0; c < Settings.MaxConnectionsPerAddress; ++c)
        waiting.push_back(Connect("127.0.8.1"));
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(AskAnew("127.0.8.1", Call(Token)), 200);
}

TEST_F(AddressAllowanceNodeTest,
       TokensOfNobodyFromOneAddressAreLookedUpWithinAnAllowanceAndItsDevicesMaySignInMeanwhile) {
    // Tokens of nobody's in a call's head before its body, and in a call of no body, which the service looks up; each
    // client asks again as soon as it is answered.
    struct Case {
        const char* Name;
        const char* From;
        std::string Body;
    };
    for (const Case& test :
         {Case{"heads with bodies", "127.0.7.1", R"({"version":1})"}, Case{"no body", "127.0.7.2", ""}}) {
        SCOPED_TRACE(test.Name);
        const int lookedUp = Endpoint.UnknownTokens;
        const long long refusedBefore = Metric("brackwold_unknown_tokens_refused_total");
        constexpr auto Guessing = 2s;
        std::atomic<int> unauthenticated = 0;
        std::vector<std::thread> clients;
        clients.reserve(Settings.MaxConnectionsPerAddress - 1);
        for (int c = 0; c < Settings.MaxConnectionsPerAddress - 1; ++c)
            clients.emplace_back([&, c] {
                net::io_context io;
                std::optional<tcp::socket> socket;
                const auto end = Clock::now() + Guessing;
                for (int i = 0; Clock::now() < end; ++i) {
                    if (!socket)
                        socket = ConnectFrom(io, test.From, Server->Port());
                    const auto answer = Ask(*socket, Call(fmt::format("guess-{}-{}", c, i), test.Body));
                    ASSERT_TRUE(answer);
                    ASSERT_EQ(answer->result_int(), 401) << "such a token names nobody, looked up or not";
                    ++unauthenticated;
                    // One whose body is unread is answered on a connection that then closes.
                    if (!answer->keep_alive())
                        socket.reset();
                }
            });
        for (std::thread& client : clients)
            client.join();
        const long long refused = Metric("brackwold_unknown_tokens_refused_total") - refusedBefore;
        EXPECT_EQ(Endpoint.UnknownTokens - lookedUp + refused, unauthenticated) << "a refused token is not looked up";
        const double seconds = std::chrono::duration<double>(Guessing).count() + 1;
        EXPECT_LE(Endpoint.UnknownTokens - lookedUp,
                  AddressUnknownTokensBurst(Settings) + Settings.AddressUnknownTokensPerSecond * seconds)
            << "its burst and its allowance, however fast it sends";
        EXPECT_GT(refused, 0);
        EXPECT_LE(refused, (Settings.MaxConnectionsPerAddress - 1) * seconds) << "each refusal waits a moment";

        // Meanwhile a device of the address whose token lapsed signs in, and other addresses are served.
        http::request<http::string_body> signIn(http::verb::post, std::string(Wire::SignIn), 11);
        signIn.body() = Serialize(SignInRequest{"device", "lapsed"}, Wire::Format);
        EXPECT_EQ(AskAnew(test.From, signIn), 200);
        EXPECT_EQ(AskAnew("127.0.7.9", Call(Token, test.Body)), 200);
        // A moment later its tokens are looked up again.
        std::this_thread::sleep_for(600ms);
        EXPECT_EQ(AskAnew(test.From, Call(Token, test.Body)), 200);
    }
    EXPECT_GT(Metric("brackwold_unknown_tokens_refused_total"), 0);
}

TEST_F(AddressAllowanceNodeTest, ListenersWithTokensOfNobodyAreLookedUpWithinTheAllowanceOfTheirAddress) {
    const std::unique_ptr<RawWebSocket> guessing = UpgradeFrom(Io, "127.0.7.3", Server->Port());
    const long long refusedBefore = Metric("brackwold_unknown_tokens_refused_total");
    for (int i = 0; i < 100; ++i) {
        const Wire::SnapshotMessage answer =
            ListenOn(*guessing, {.Id = i + 1, .Token = fmt::format("guess-{}", i), .Target = {.Path = "production/x"}});
        EXPECT_EQ(answer.Error, CallableStatusCode::Unauthenticated) << i;
    }
    const long long lookedUp = 100 - (Metric("brackwold_unknown_tokens_refused_total") - refusedBefore);
    EXPECT_LE(lookedUp, static_cast<int>(AddressUnknownTokensBurst(Settings)) + 4);
    // A player's listener from that address, or another, is served meanwhile.
    for (const char* from : {"127.0.7.3", "127.0.7.4"}) {
        const std::unique_ptr<RawWebSocket> player = UpgradeFrom(Io, from, Server->Port());
        EXPECT_EQ(ListenOn(*player, {.Id = 1, .Token = Token, .Target = {.Path = "production/x"}}).Error,
                  CallableStatusCode::None)
            << from;
    }
}

/// Clients from one address that send calls with guessed tokens until told to stop, each after a random wait of up to
/// a fifth of a second: the address's allowance for tokens of nobody stays spent, with no wave of refusals to pass
/// between.
class Guessers {
public:
    Guessers(int count, const char* from, int port, std::string target) {
        _clients.reserve(static_cast<std::size_t>(count));
        for (int c = 0; c < count; ++c)
            _clients.emplace_back([this, c, from, port, target] {
                net::io_context io;
                std::mt19937 random(static_cast<unsigned>(c));
                std::optional<tcp::socket> socket;
                while (_going) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(random() % 200));
                    if (!socket)
                        socket = ConnectFrom(io, from, port);
                    http::request<http::string_body> request(http::verb::post, target, 11);
                    request.set(http::field::authorization, fmt::format("Bearer {:096x}", random()));
                    request.body() = R"({"version":1})";
                    const auto answer = AskOn(*socket, std::move(request));
                    if (!answer || !answer->keep_alive())
                        socket.reset();
                    if (answer)
                        ++Answered;
                }
            });
    }
    ~Guessers() {
        _going = false;
        for (std::thread& client : _clients)
            client.join();
    }

    std::atomic<int> Answered = 0;

private:
    std::atomic<bool> _going = true;
    std::vector<std::thread> _clients;
};

/// Whether each of a player's calls, made over some seconds from the address of the guessers on its connection, was
/// served.
void ExpectServedBesideGuesses(tcp::socket& socket, const std::function<http::request<http::string_body>()>& call) {
    for (int i = 0; i < 12; ++i) {
        std::this_thread::sleep_for(150ms);
        const auto answer = AskOn(socket, call());
        ASSERT_TRUE(answer) << i;
        EXPECT_EQ(answer->result_int(), 200) << i << ": " << answer->body();
    }
}

TEST_F(AddressAllowanceNodeTest, APlayersTokenIsServedFromTheAddressWhoseGuessesAreRefused) {
    const long long refusedBefore = Metric("brackwold_unknown_tokens_refused_total");
    const int lookedUp = Endpoint.UnknownTokens;
    const auto start = Clock::now();
    {
        const Guessers guessers(Settings.MaxConnectionsPerAddress - 1, "127.0.6.1", Server->Port(), "/v1/call/echo");
        std::this_thread::sleep_for(1s);
        tcp::socket player = Connect("127.0.6.1");
        ExpectServedBesideGuesses(player, [&] { return Call(Token); });
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count() + 1;
    EXPECT_GT(Metric("brackwold_unknown_tokens_refused_total") - refusedBefore, 0) << "the guesses were refused";
    EXPECT_LE(Endpoint.UnknownTokens - lookedUp,
              AddressUnknownTokensBurst(Settings) + Settings.AddressUnknownTokensPerSecond * seconds)
        << "and looked up within their allowance";
}

// Behind a balancer a player's token, issued by one node, comes to another that has never seen it, whose allowance for
// the address is spent by guesses.
TEST(AddressAllowanceClusterTest, ATokenThatAnotherNodeIssuedIsServedFromTheAddressWhoseGuessesAreRefused) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    Node one(database.Connection(), {});
    const SignInAnswer player = one.SignIn(std::string(64, 'p'));
    ServerSettings settings = Node::SettingsOf(database.Connection(), {});
    settings.MaxConnectionsPerAddress = 4;
    settings.AddressUnknownTokensPerSecond = 2;
    Node two(settings);

    const std::string save = fmt::format("production/cloudSave/{}/Savegame", player.UserId);
    const std::string target = fmt::format("{}?verb=Set&path={}", Wire::Database, EscapeUrl(save));
    {
        const Guessers guessers(settings.MaxConnectionsPerAddress - 1, "127.0.6.2", two.Server->Port(), target);
        std::this_thread::sleep_for(1s);
        net::io_context io;
        tcp::socket socket = ConnectFrom(io, "127.0.6.2", two.Server->Port());
        ExpectServedBesideGuesses(socket, [&] {
            http::request<http::string_body> request(http::verb::post, target, 11);
            request.set(http::field::authorization, "Bearer " + player.Token);
            request.body() = R"({"Metadata":{"SavegameId":"s","SavegameVersion":84,"DeviceId":"d",)"
                             R"("UpdatedUtc":"2026-01-01T00:00:00+00:00","TotalPlayTime":"01:00:00",)"
                             R"("ForceLoad":false},"SavegameJsonString":"{}"})";
            return request;
        });
        EXPECT_GT(guessers.Answered, 0);
    }
    const std::string metrics = two.Send("GET", std::string(Wire::NodeMetrics), "").Body;
    constexpr std::string_view Refused = "\nbrackwold_unknown_tokens_refused_total ";
    const std::size_t at = metrics.find(Refused);
    ASSERT_NE(at, std::string::npos) << "node two counts no refusals";
    EXPECT_GT(std::stoll(metrics.substr(at + Refused.size())), 0) << "node two refused the guesses";
}

} // namespace
} // namespace brackwold
