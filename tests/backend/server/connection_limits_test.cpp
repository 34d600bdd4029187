#include "backend/server/address_allowance.h"
#include "backend/server/beast_streams.h"
#include "backend/server/http_client.h"
#include "backend/server/http_server.h"
#include "base/records/serialization.h"
#include "memory_endpoint.h"
#include "raw_web_sockets.h"
#include "snapshots.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sched.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;
using namespace net_streams;

TEST(ConnectionCapTest, TheCapStaysBelowTheFileLimit) {
    struct Case {
        int MaxConnections;
        long long FileLimit;
        int Expected;
        int Threads = 4;
        int DatabaseConnections = 7;
    };
    // Below the limit by a twentieth of it, or 192 at least, and by the database's connections (7 and 2 here).
    for (const Case& test : std::vector<Case>{
             {20000, 20000, 18991}, // the limit that once let the files run out before the cap
             {20000, 1048576, 20000},
             {20000, 1024, 823},
             {100, 20000, 100},
             {20000, 200, 1},
             {20000, 1024, 330, 600, 500}, // a pool of 500 connections needs its files too
         }) {
        SCOPED_TRACE(fmt::format("{} under {} with {} database connections", test.MaxConnections, test.FileLimit,
                                 test.DatabaseConnections));
        ServerSettings settings;
        settings.MaxConnections = test.MaxConnections;
        settings.Threads = test.Threads;
        settings.DatabaseConnections = test.DatabaseConnections;
        EXPECT_EQ(ConnectionCap(settings, test.FileLimit), test.Expected);
    }
}

// A node holds a connection for each thread that works on the database, but no more than DatabaseConnections however
// many cores it has, so that the nodes of one database can be added up against its max_connections.
TEST(StoreConnectionsTest, OneForEachThreadUpToTheSetting) {
    ServerSettings settings;
    settings.Threads = 4;
    EXPECT_EQ(StoreConnections(settings), 4 + 2 + 3) << "four serving threads, two bulk ones and the node's own three";
    settings.Threads = 600;
    EXPECT_EQ(StoreConnections(settings), ServerSettings().DatabaseConnections);
    settings.DatabaseConnections = 5;
    EXPECT_EQ(StoreConnections(settings), 5);
}

TEST(ServingThreadsTest, ANodeOnAShareOfTheCoresServesWithThreadsForThoseAlone) {
    // The affinity is the calling thread's, which a thread of the test's own may narrow for itself.
    std::thread([] {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
        EXPECT_EQ(UsableCores(), 1);
        ServerSettings settings;
        EXPECT_EQ(ServingThreads(settings), LeastDefaultServingThreads);
        settings.Threads = 7;
        EXPECT_EQ(ServingThreads(settings), 7);
    }).join();
}

TEST(AddressGroupTest, IPv6ClientsShareTheCapOfTheir64AndIPv4OnesHaveOneEach) {
    struct Case {
        const char* Address;
        const char* Group;
    };
    for (const Case& test : std::vector<Case>{
             {"203.0.113.7", "203.0.113.7"},
             {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
             {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
             {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
             {"::1", "::/64"},
             // A node listening on both families meets its IPv4 clients so; they must not all share one /64.
             {"::ffff:203.0.113.7", "203.0.113.7"},
             {"::ffff:203.0.113.8", "203.0.113.8"},
         }) {
        SCOPED_TRACE(test.Address);
        EXPECT_EQ(AddressGroup(test.Address), test.Group);
    }
}

/// A node with small limits, and raw connections to it from any loopback address.
class ConnectionLimitsTest : public testing::Test {
protected:
    ConnectionLimitsTest() {
        Settings.Port = 0;
        Settings.Threads = 2;
        Settings.MaxConnections = 4;
        Settings.MaxConnectionsPerAddress = 3;
    }

    void SetUp() override {
        Server = std::make_unique<HttpServer>(Endpoint, Settings, ServerRoutes::RemoteValuesSource{}, Timeouts);
        Server->Start();
    }

    tcp::socket Connect(const char* from) { return ConnectFrom(Io, from, Server->Port()); }

    /// A request on a new connection from the address, its last; none when the node closed it first. Once it is
    /// answered the node has closed its side, so that the connection may make room for the next.
    std::optional<http::response<http::string_body>> AskAnew(const char* from, http::verb method,
                                                             std::string_view target, const std::string& token = {}) {
        tcp::socket socket = Connect(from);
        http::request<http::string_body> request(method, std::string(target), 11);
        request.keep_alive(false);
        if (!token.empty()) {
            request.set(http::field::authorization, "Bearer " + token);
            request.body() = R"({"version":1})";
        }
        std::optional<http::response<http::string_body>> answer = AskOn(socket, std::move(request));
        if (!answer)
            return std::nullopt;
        beast::error_code error;
        std::array<char, 64> rest{};
        while (!error)
            socket.read_some(net::buffer(rest), error);
        return answer;
    }

    /// The node's gauge of the bodies under way, asked from the address.
    std::int64_t BodyBytesUnderWay(const char* from) {
        const auto metrics = AskAnew(from, http::verb::get, Wire::NodeMetrics);
        constexpr std::string_view Series = "\nbrackwold_body_bytes ";
        const std::size_t at = metrics ? metrics->body().find(Series) : std::string::npos;
        return at == std::string::npos ? -1 : std::stoll(metrics->body().substr(at + Series.size()));
    }

    /// A request on a connection from the address: the answer's status, or 0 when the connection was closed first.
    int Answered(tcp::socket& socket) {
        const std::string request = "GET /v1/health HTTP/1.1\r\nHost: x\r\n\r\n";
        beast::error_code error;
        net::write(socket, net::buffer(request), error);
        beast::flat_buffer buffer;
        http::response<http::string_body> answer;
        http::read(socket, buffer, answer, error);
        return error ? 0 : answer.result_int();
    }

    using WebSocket = RawWebSocket;

    std::unique_ptr<WebSocket> Upgrade(const char* from) { return UpgradeFrom(Io, from, Server->Port()); }

    /// Opens a listener on the socket and reads its first snapshot.
    void Listen(WebSocket& socket, long long id) {
        const Wire::SnapshotMessage snapshot =
            ListenOn(socket, {.Id = id, .Token = Token, .Target = {.Path = "production/x"}});
        EXPECT_EQ(snapshot.Id, id);
        EXPECT_EQ(snapshot.Error, CallableStatusCode::None);
    }

    ServerSettings Settings;
    /// A WebSocket's moment to send its first listener, short for the tests that have some go for want of one.
    HttpTimeouts Timeouts{.FirstListener = 200ms};
    net::io_context Io;
    MemoryEndpoint Endpoint;
    std::unique_ptr<HttpServer> Server;
    const std::string Token = Endpoint.SignIn({"device", "listening"}).Token;
};

TEST_F(ConnectionLimitsTest, OneAddressHoldsItsShareAndNoMore) {
    // Each in the middle of its request, its body ahead of the least rate for seconds yet, so that none may make
    // room.
    std::vector<tcp::socket> held;
    held.reserve(3);
    const std::string body = fmt::format(R"({{"version":1,"pad":"{}"}})", std::string(4000, ' '));
    for (int i = 0; i < 3; ++i) {
        held.push_back(Connect("127.0.0.1"));
        net::write(held.back(), net::buffer(fmt::format("POST /v1/call/echo HTTP/1.1\r\nHost: x\r\nAuthorization: "
                                                        "Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
                                                        Token, body.size(), body.substr(0, 3000))));
    }
    // Held once the node has read their heads, which a busy machine may take a while to do.
    for (int i = 0; i < 200 && BodyBytesUnderWay("127.0.0.3") != 3 * std::ssize(body); ++i)
        std::this_thread::sleep_for(10ms);
    // Beyond its share, a connection whose head carries no token of an account's is closed as it comes, and one that
    // sends nothing once it has waited as long as a refused one is held (a second or two, as the node's sweep finds
    // it); one with a player's token is let in.
    struct Case {
        const char* Name;
        std::string Head;
        std::chrono::milliseconds ClosedWithin;
    };
    for (const Case& test : {Case{"a token of nobody's", "Authorization: Bearer guess\r\n", 500ms},
                             Case{"no token", "", 500ms}, Case{"no head", "-", 2 * RefusalDelay + 1s}}) {
        SCOPED_TRACE(test.Name);
        tcp::socket beyond = Connect("127.0.0.1");
        if (test.Head != "-")
            net::write(beyond, net::buffer(fmt::format("GET /v1/health HTTP/1.1\r\nHost: x\r\n{}\r\n", test.Head)));
        EXPECT_TRUE(ClosedWithin(beyond, test.ClosedWithin)) << "the address's fourth is closed";
    }
    {
        // Its last request, so that the node's cap of four has room again for the other address's once it is read.
        tcp::socket player = Connect("127.0.0.1");
        net::write(player, net::buffer(fmt::format("GET /v1/health HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {}\r\n"
                                                   "Connection: close\r\n\r\n",
                                                   Token)));
        beast::flat_buffer buffer;
        http::response<http::string_body> answer;
        beast::error_code error;
        http::read(player, buffer, answer, error);
        EXPECT_FALSE(error) << "a player's connection beyond the share is closed: " << error.message();
        EXPECT_EQ(answer.result_int(), 200);
        EXPECT_TRUE(ClosedWithin(player, 2s)) << "the node kept a connection that asked to be closed";
    }
    tcp::socket other = Connect("127.0.0.2");
    EXPECT_EQ(Answered(other), 200) << "another address is answered";
    for (tcp::socket& socket : held) {
        net::write(socket, net::buffer(body.substr(3000)));
        beast::flat_buffer buffer;
        http::response<http::string_body> answer;
        http::read(socket, buffer, answer);
        EXPECT_EQ(answer.result_int(), 200) << "those held before are still served";
    }
}

TEST_F(ConnectionLimitsTest, AClientWhoseConnectionHasEndedFindsItsPlaceAtOnce) {
    // Requests in the middle of their bodies, well ahead of the least rate, hold all places but one, of the
    // address's share or of the node's: none may make room. A client whose last request was answered connects again
    // as soon as it has read the node's close, as one behind the same address might, and is let in every time.
    struct Case {
        const char* Name;
        std::vector<const char*> Held;
    };
    const std::string body = fmt::format(R"({{"version":1,"pad":"{}"}})", std::string(30000, ' '));
    for (const Case& test : {Case{"the address's share", {"127.0.0.1", "127.0.0.1"}},
                             Case{"the node's cap", {"127.0.0.2", "127.0.0.3", "127.0.0.4"}}}) {
        SCOPED_TRACE(test.Name);
        std::vector<tcp::socket> held;
        for (const char* from : test.Held) {
            held.push_back(Connect(from));
            net::write(held.back(), net::buffer(fmt::format("POST /v1/call/echo HTTP/1.1\r\nHost: x\r\nAuthorization: "
                                                            "Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
                                                            Token, body.size(), body.substr(0, 20000))));
        }
        const std::int64_t heldBytes = std::ssize(test.Held) * std::ssize(body);
        for (int i = 0; i < 500 && BodyBytesUnderWay("127.0.0.1") != heldBytes; ++i)
            std::this_thread::sleep_for(10ms);
        ASSERT_EQ(BodyBytesUnderWay("127.0.0.1"), heldBytes);
        int refused = 0;
        for (int round = 0; round < 300; ++round)
            refused += AskAnew("127.0.0.1", http::verb::get, Wire::NodeHealth) ? 0 : 1;
        EXPECT_EQ(refused, 0) << "of 300";
    }
}

TEST_F(ConnectionLimitsTest, AFullNodeClosesTheLongestIdleToAnswerANewClient) {
    std::vector<tcp::socket> idle;
    for (const char* from : {"127.0.0.11", "127.0.0.12", "127.0.0.13", "127.0.0.14"}) {
        idle.push_back(Connect(from));
        std::this_thread::sleep_for(20ms);
    }
    tcp::socket fresh = Connect("127.0.0.15");
    EXPECT_EQ(Answered(fresh), 200);
    EXPECT_TRUE(ClosedWithin(idle.front(), 1s)) << "the one idle longest made room";
    EXPECT_EQ(Answered(idle.back()), 200) << "the others are still served";
}

TEST(HttpHeadTest, TheSchemeOfATokenIsMatchedInAnyCaseAndAClientThatExpectsToContinueIsToldTo) {
    MemoryEndpoint endpoint;
    ServerSettings settings;
    settings.Port = 0;
    settings.Threads = 2;
    HttpServer server(endpoint, settings);
    server.Start();
    HttpClientConnection client(BackendUrl::Parse(fmt::format("http://127.0.0.1:{}", server.Port())));
    const HttpReply signIn =
        client.Send("POST", Wire::SignIn, "", Serialize(SignInRequest{"device", "secret"}, Wire::Format));
    ThrowIfRefused(signIn);
    const std::string token = ParseRecord<SignInAnswer>(signIn.Body, Wire::Format).Token;

    net::io_context io;
    tcp::socket socket(io);
    socket.connect({net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(server.Port())});
    beast::flat_buffer buffer;
    for (const char* scheme : {"Bearer", "bearer", "BEARER"}) {
        SCOPED_TRACE(scheme);
        const std::string body = R"({"version":1})";
        const std::string head = fmt::format("POST /v1/call/echo HTTP/1.1\r\nHost: x\r\nAuthorization: {} {}\r\n"
                                             "Expect: 100-continue\r\nContent-Length: {}\r\n\r\n",
                                             scheme, token, body.size());
        net::write(socket, net::buffer(head));
        http::response<http::empty_body> go;
        http::response_parser<http::empty_body> goParser;
        http::read_header(socket, buffer, goParser);
        EXPECT_EQ(goParser.get().result_int(), 100) << "told to go on before the body is sent";
        net::write(socket, net::buffer(body));
        http::response<http::string_body> answer;
        http::read(socket, buffer, answer);
        EXPECT_EQ(answer.result_int(), 200) << answer.body();
        EXPECT_EQ(answer.body(), body);
    }
    // A body too large for the call is refused without being asked for.
    const std::string head = fmt::format("POST /v1/call/echo HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {}\r\n"
                                         "Expect: 100-continue\r\nContent-Length: {}\r\n\r\n",
                                         token, 10 * 1024 * 1024);
    net::write(socket, net::buffer(head));
    http::response<http::string_body> refused;
    http::read(socket, buffer, refused);
    EXPECT_EQ(refused.result_int(), 413) << "no wait would let it in";
    EXPECT_EQ(refused.count(http::field::retry_after), 0U);
    EXPECT_EQ(endpoint.Calls, 3);
}

TEST_F(ConnectionLimitsTest, AConnectionAnsweredForTheLastTimeMakesRoomWhileItsClientHoldsItOpen) {
    std::vector<tcp::socket> answered;
    for (const char* from : {"127.0.0.41", "127.0.0.42", "127.0.0.43", "127.0.0.44"}) {
        answered.push_back(Connect(from));
        const std::string request = "GET /v1/health HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
        net::write(answered.back(), net::buffer(request));
        beast::flat_buffer buffer;
        http::response<http::string_body> answer;
        http::read(answered.back(), buffer, answer);
        EXPECT_EQ(answer.result_int(), 200);
    }
    tcp::socket fresh = Connect("127.0.0.45");
    EXPECT_EQ(Answered(fresh), 200);
}

TEST_F(ConnectionLimitsTest, WebSocketsThatFillTheirShareMakeRoomForANewOneFromThoseWithoutAListenerFirst) {
    // A node whose WebSockets hold all they may still takes a new one, at the cost of one that holds no listener.
    std::vector<std::unique_ptr<WebSocket>> unused;
    unused.push_back(Upgrade("127.0.0.21"));
    unused.push_back(Upgrade("127.0.0.22"));
    std::unique_ptr<WebSocket> listening = Upgrade("127.0.0.23");
    Listen(*listening, 1);
    std::this_thread::sleep_for(Timeouts.FirstListener);
    std::unique_ptr<WebSocket> next = Upgrade("127.0.0.24");
    EXPECT_TRUE(EndsWithin(unused.front()->next_layer(), 1s)) << "the one without a listener the longest made room";
    Listen(*next, 2);
    tcp::socket call = Connect("127.0.0.25");
    EXPECT_EQ(Answered(call), 200) << "a call is served beside them";

    // When every one holds listeners, the one that has been quiet the longest makes room.
    unused.clear();
    std::this_thread::sleep_for(200ms);
    std::unique_ptr<WebSocket> other = Upgrade("127.0.0.26");
    Listen(*other, 3);
    Listen(*next, 4);
    std::unique_ptr<WebSocket> another = Upgrade("127.0.0.27");
    EXPECT_TRUE(EndsWithin(listening->next_layer(), 1s)) << "the quietest made room";
    Listen(*another, 5);
    Listen(*other, 6);
}

/// A node that its players' only WebSockets could fill, each player from an address of its own.
class FullNodeTest : public ConnectionLimitsTest {
protected:
    FullNodeTest() {
        Settings.MaxConnections = 10;
        Settings.MaxConnectionsPerAddress = 10;
    }

    /// A new player's WebSocket from the address, with a listener of the player's own on it; none when the node
    /// declined the upgrade, whose answer is kept.
    std::unique_ptr<WebSocket> Join(const std::string& from, const std::string& player,
                                    websocket::response_type& answer) {
        auto socket = std::make_unique<WebSocket>(Connect(from.c_str()));
        // Asynchronously, as the blocking handshake keeps no answer that declines it.
        beast::error_code error;
        socket->async_handshake(answer, "127.0.0.1", std::string(Wire::Listen),
                                [&](beast::error_code handshake) { error = handshake; });
        Io.restart();
        Io.run();
        if (error) {
            // Until the node closes its side, the connection may not yet make room for the next.
            std::array<char, 64> rest{};
            while (!error || error == websocket::error::upgrade_declined)
                socket->next_layer().read_some(net::buffer(rest), error);
            return nullptr;
        }
        const std::string token = Endpoint.SignIn({"device", player}).Token;
        const Wire::SnapshotMessage first = ListenOn(*socket, {.Id = 1, .Token = token, .Target = {.Path = "x"}});
        EXPECT_EQ(first.Error, CallableStatusCode::None);
        return socket;
    }

    /// The WebSockets that players took, and the answers of those that the node declined.
    struct Joined {
        std::vector<std::unique_ptr<WebSocket>> Sockets;
        std::vector<websocket::response_type> Declined;
    };

    /// So many players, each joining with its only WebSocket, from the address that `from` gives for each.
    Joined JoinPlayers(int players, const std::function<std::string(int)>& from) {
        Joined joined;
        for (int p = 0; p < players; ++p) {
            websocket::response_type answer;
            if (std::unique_ptr<WebSocket> socket = Join(from(p), fmt::format("player-{}", p), answer))
                joined.Sockets.push_back(std::move(socket));
            else
                joined.Declined.push_back(std::move(answer));
        }
        return joined;
    }

    /// That a player's call and the operators' routes are each answered on a new connection from the address.
    void ExpectCallsAndOperatorsAnswered(const char* from) {
        const std::string token = Endpoint.SignIn({"device", "player-0"}).Token;
        struct Case {
            http::verb Method;
            std::string_view Target;
            std::string Token;
        };
        for (const Case& test :
             {Case{http::verb::get, Wire::NodeHealth}, Case{http::verb::get, Wire::NodeReady},
              Case{http::verb::get, Wire::NodeMetrics}, Case{http::verb::post, "/v1/call/echo", token}}) {
            SCOPED_TRACE(test.Target);
            const auto answer = AskAnew(from, test.Method, test.Target, test.Token);
            ASSERT_TRUE(answer) << "closed unanswered";
            EXPECT_EQ(answer->result_int(), 200) << answer->body();
        }
    }

    /// That the node counts so many WebSockets declined for the reason, read from an address of its own.
    void ExpectDeclined(const char* from, std::string_view reason, std::size_t count) {
        const auto metrics = AskAnew(from, http::verb::get, Wire::NodeMetrics);
        ASSERT_TRUE(metrics);
        EXPECT_NE(metrics->body().find(
                      fmt::format("brackwold_websockets_refused_total{{reason=\"{}\"}} {}\n", reason, count)),
                  std::string::npos)
            << metrics->body();
    }

    /// The last of the players leaves, and the room is taken by another player, from the address that `from` gives
    /// for each try; the others keep their WebSockets meanwhile.
    void AnotherTakesTheRoomOfOneThatLeaves(std::vector<std::unique_ptr<WebSocket>>& joined,
                                            const std::function<std::string(int)>& from) {
        ASSERT_FALSE(joined.empty());
        joined.back()->next_layer().close();
        joined.pop_back();
        std::unique_ptr<WebSocket> next;
        for (int tries = 0; !next && tries < 40; ++tries) {
            std::this_thread::sleep_for(50ms);
            websocket::response_type answer;
            next = Join(from(tries), "player-next", answer);
        }
        EXPECT_TRUE(next) << "the room that the player left is not taken";
        for (const std::unique_ptr<WebSocket>& socket : joined)
            EXPECT_FALSE(EndsWithin(socket->next_layer(), 50ms)) << "a player's only WebSocket went";
    }
};

TEST_F(FullNodeTest, PlayersOnlyWebSocketsLeaveRoomForCallsAndTheNodeSaysWhenItHasNoneForAnotherWebSocket) {
    // As many players as the node has connections, each joining with a WebSocket, its only one.
    auto [joined, declined] =
        JoinPlayers(Settings.MaxConnections, [](int p) { return fmt::format("127.0.1.{}", p + 1); });
    EXPECT_FALSE(declined.empty()) << "WebSockets took every connection";
    for (const websocket::response_type& answer : declined) {
        EXPECT_EQ(answer.result_int(), 503) << "full, for now";
        EXPECT_GT(std::atoi(std::string(answer[http::field::retry_after]).c_str()), 0);
    }

    // A call, a player's among them, and the operators' routes are answered on new connections.
    ExpectCallsAndOperatorsAnswered("127.0.2.1");
    const auto metrics = AskAnew("127.0.2.2", http::verb::get, Wire::NodeMetrics);
    ASSERT_TRUE(metrics);
    EXPECT_NE(metrics->body().find(fmt::format("brackwold_websockets {}\n", joined.size())), std::string::npos);
    ExpectDeclined("127.0.2.3", "full", declined.size());

    // Once a player leaves, the next WebSocket is taken, and no other player lost one meanwhile.
    AnotherTakesTheRoomOfOneThatLeaves(joined, [](int tries) { return fmt::format("127.0.3.{}", tries + 1); });
}

TEST_F(FullNodeTest, AGameThatFindsTheNodeFullWaitsAsItIsToldAndGetsInOnceAPlayerLeaves) {
    std::vector<std::unique_ptr<WebSocket>> joined =
        JoinPlayers(Settings.MaxConnections, [](int p) { return fmt::format("127.0.1.{}", p + 1); }).Sockets;
    const auto refused = [&] {
        const auto metrics = AskAnew("127.0.2.1", http::verb::get, Wire::NodeMetrics);
        const std::string series = R"(brackwold_websockets_refused_total{reason="full"} )";
        const std::size_t at = metrics ? metrics->body().find(series) : std::string::npos;
        return at == std::string::npos ? -1 : std::atoll(metrics->body().c_str() + at + series.size());
    };
    const long long before = refused();

    Snapshots snapshots;
    std::atomic<int> connections = 0;
    const Wire::ListenMessage listen{.Id = 7, .Token = Token, .Target = {.Path = "x"}};
    std::unique_ptr<ListenSocket> game;
    game = std::make_unique<ListenSocket>(
        BackendUrl::Parse(fmt::format("http://127.0.0.1:{}", Server->Port())),
        [&](const Wire::SnapshotMessage& message) { snapshots.Add(message); },
        [&] {
            ++connections;
            game->Send(listen);
        });
    std::this_thread::sleep_for(3s);
    EXPECT_EQ(connections, 0);
    EXPECT_EQ(refused(), before + 1) << "it asked again before the node's Retry-After";

    ASSERT_FALSE(joined.empty());
    joined.back()->next_layer().close();
    joined.pop_back();
    // It asks again 5 to 6 s after it was declined, the Retry-After and up to a fifth of it at random.
    const std::vector<Wire::SnapshotMessage> seen = snapshots.AwaitCount(1, 8s);
    ASSERT_EQ(seen.size(), 1u) << "not in once a player left";
    EXPECT_EQ(seen[0].Id, 7);
    EXPECT_EQ(connections, 1);
}

TEST_F(FullNodeTest, AWebSocketJustTakenKeepsItsPlaceWhileItSendsItsFirstListener) {
    const Joined joined =
        JoinPlayers(WebSocketCap(Settings.MaxConnections) - 1, [](int p) { return fmt::format("127.0.1.{}", p + 1); });
    ASSERT_TRUE(joined.Declined.empty());
    // The last place, taken by a player whose listener is still on its way, as a newer player comes.
    std::unique_ptr<WebSocket> arriving = Upgrade("127.0.5.1");
    websocket::response_type answer;
    EXPECT_FALSE(Join("127.0.5.2", "player-later", answer)) << "the newer player took the place";
    EXPECT_EQ(answer.result_int(), 503);
    const std::string token = Endpoint.SignIn({"device", "player-arriving"}).Token;
    EXPECT_EQ(ListenOn(*arriving, {.Id = 1, .Token = token, .Target = {.Path = "x"}}).Error, CallableStatusCode::None);
}

/// Clients that each send a call's head and then its body `piece` bytes at a time ten times a second, and connect
/// again whenever the node has closed them, from the addresses that `from` gives, until they go. Every third body is
/// chunked.
class SlowBodies {
public:
    SlowBodies(int port, int count, std::string token, std::function<std::string(int)> from, std::size_t piece = 1)
        : _port(port), _count(count), _token(std::move(token)), _from(std::move(from)), _piece(piece), _thread([this] {
              Run();
          }) {}
    SlowBodies(const SlowBodies&) = delete;
    SlowBodies& operator=(const SlowBodies&) = delete;
    ~SlowBodies() {
        _stop = true;
        _thread.join();
    }

    /// The connections made so far.
    int Connections() const { return _connections; }

private:
    void Run() {
        net::io_context io;
        std::vector<std::optional<tcp::socket>> sockets(_count);
        while (!_stop) {
            for (int c = 0; c < _count; ++c) {
                beast::error_code error;
                if (sockets[c])
                    net::write(*sockets[c], net::buffer(Piece(c % 3 == 2)), error);
                if (sockets[c] && !error)
                    continue;
                sockets[c].emplace(ConnectFrom(io, _from(c).c_str(), _port));
                ++_connections;
                const std::string length = c % 3 == 2
                                               ? std::string("Transfer-Encoding: chunked\r\n\r\n")
                                               : fmt::format("Content-Length: {}\r\n\r\n", _piece == 1 ? 1000 : 60000);
                net::write(*sockets[c],
                           net::buffer(fmt::format("POST /v1/call/echo HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer "
                                                   "{}\r\n{}",
                                                   _token, length)),
                           error);
            }
            std::this_thread::sleep_for(100ms);
        }
    }

    /// A byte of the body, or of a chunk's size that never ends; else a chunk of its own.
    std::string Piece(bool chunked) const {
        if (_piece == 1)
            return chunked ? "1" : " ";
        return chunked ? fmt::format("{:x}\r\n{}\r\n", _piece, std::string(_piece, ' ')) : std::string(_piece, ' ');
    }

    const int _port;
    const int _count;
    const std::string _token;
    const std::function<std::string(int)> _from;
    const std::size_t _piece;
    std::atomic<bool> _stop = false;
    std::atomic<int> _connections = 0;
    std::thread _thread;
};

/// A full node whose tenth kept for calls is a few places, as every node's is but the smallest: with one place, a
/// client that connects again as soon as it is closed takes it from a new connection before the node has read its
/// head whenever the node is busy, as anything may.
class SlowBodiesTest : public FullNodeTest {
protected:
    SlowBodiesTest() { Settings.MaxConnections = Settings.MaxConnectionsPerAddress = 40; }

    /// The places that the WebSockets leave.
    int Places() const { return Settings.MaxConnections - WebSocketCap(Settings.MaxConnections); }

    /// A body under way in each place that the WebSockets leave, once each has come for a while: at twice the least
    /// rate, so that only their own rate makes them room.
    std::unique_ptr<SlowBodies> BodiesInEachPlace() {
        auto slow = std::make_unique<SlowBodies>(
            Server->Port(), Places(), Token, [](int c) { return fmt::format("127.0.6.{}", c + 1); },
            HttpTimeouts().MinBodyRate / 5);
        while (slow->Connections() < Places())
            std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(300ms);
        return slow;
    }
};

TEST_F(SlowBodiesTest, BodiesThatHoldTheRoomKeptForCallsMakeRoomForCallsAndTheOperatorsAtAnyRate) {
    // Players' only WebSockets hold all that WebSockets may, so that bodies under way could hold the rest; more of
    // them than the rest, each from an address of its own or all from one, at a byte a second or twice the least
    // rate that any game's network keeps.
    const Joined joined =
        JoinPlayers(WebSocketCap(Settings.MaxConnections), [](int p) { return fmt::format("127.0.1.{}", p + 1); });
    ASSERT_TRUE(joined.Declined.empty());
    const int slowClients = 2 * (Settings.MaxConnections - WebSocketCap(Settings.MaxConnections));
    for (const auto& [oneAddress, piece] : std::vector<std::pair<bool, std::size_t>>{
             {false, 1}, {true, 1}, {false, HttpTimeouts().MinBodyRate / 5}, {true, HttpTimeouts().MinBodyRate / 5}}) {
        SCOPED_TRACE(fmt::format("{} bytes a tenth of a second, {}", piece,
                                 oneAddress ? "from one address" : "each from its own"));
        const SlowBodies slow(
            Server->Port(), slowClients, Token,
            [oneAddress](int c) { return oneAddress ? std::string("127.0.6.1") : fmt::format("127.0.6.{}", c + 1); },
            piece);
        while (slow.Connections() < 2 * slowClients)
            std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(300ms);
        for (int round = 0; round < 3; ++round) {
            ExpectCallsAndOperatorsAnswered("127.0.2.1");
            std::this_thread::sleep_for(200ms);
        }
    }
    for (const std::unique_ptr<WebSocket>& socket : joined.Sockets)
        EXPECT_FALSE(EndsWithin(socket->next_layer(), 50ms)) << "a player's only WebSocket went";
}

// A busy node may read a new connection's head only a while after it came: meanwhile the bodies that it made room
// from, connecting again at once, do not take its place.
TEST_F(SlowBodiesTest, ANewConnectionKeepsItsPlaceUntilItsHeadIsReadBesideBodiesThatComeAgain) {
    const Joined joined =
        JoinPlayers(WebSocketCap(Settings.MaxConnections), [](int p) { return fmt::format("127.0.1.{}", p + 1); });
    ASSERT_TRUE(joined.Declined.empty());
    const std::unique_ptr<SlowBodies> slow = BodiesInEachPlace();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        tcp::socket socket = Connect("127.0.2.1");
        // Longer than the bodies take to connect again, as long as a loaded node may take to read a head.
        std::this_thread::sleep_for(500ms);
        http::request<http::string_body> request(http::verb::get, std::string(Wire::NodeReady), 11);
        request.keep_alive(false);
        const auto answer = AskOn(socket, std::move(request));
        ASSERT_TRUE(answer) << "closed unanswered";
        EXPECT_EQ(answer->result_int(), 200) << answer->body();
    }
    EXPECT_GT(slow->Connections(), Places()) << "no body made room";
}

// With nothing waiting, a WebSocket that an account holds beyond its first makes room before any body under way, the
// bodies there at twice the least rate.
TEST_F(SlowBodiesTest, AWebSocketBeyondItsAccountsFirstGoesBeforeABodyUnderWay) {
    const int sockets = WebSocketCap(Settings.MaxConnections);
    Joined joined = JoinPlayers(sockets - 1, [](int p) { return fmt::format("127.0.1.{}", p + 1); });
    websocket::response_type answer;
    std::unique_ptr<WebSocket> second = Join("127.0.1.200", "player-0", answer);
    ASSERT_TRUE(joined.Declined.empty() && second);
    const std::unique_ptr<SlowBodies> slow = BodiesInEachPlace();

    tcp::socket socket = Connect("127.0.2.1");
    http::request<http::string_body> request(http::verb::get, std::string(Wire::NodeHealth), 11);
    request.keep_alive(false);
    const auto health = AskOn(socket, std::move(request));
    ASSERT_TRUE(health) << "closed unanswered";
    EXPECT_EQ(health->result_int(), 200);
    const bool firstEnded = EndsWithin(joined.Sockets[0]->next_layer(), 2s).has_value();
    EXPECT_NE(firstEnded, EndsWithin(second->next_layer(), firstEnded ? 50ms : 2s).has_value())
        << "one of the account's two WebSockets made room";
    EXPECT_EQ(slow->Connections(), Places()) << "a body made room";
}

/// A node with room to spare, and an address that its players' WebSockets could fill.
class FullAddressTest : public FullNodeTest {
protected:
    FullAddressTest() { Settings.MaxConnections = 100; }
};

TEST_F(FullAddressTest, PlayersBehindOneAddressCallBesideTheirWebSocketsAndTheAddresssWaitingConnectionsMakeRoom) {
    // As many players behind one address as it may hold connections, each joining with its only WebSocket.
    auto [joined, declined] = JoinPlayers(Settings.MaxConnectionsPerAddress, [](int) { return "127.0.4.1"; });
    EXPECT_FALSE(declined.empty()) << "WebSockets took every connection of the address";
    for (const websocket::response_type& answer : declined) {
        EXPECT_EQ(answer.result_int(), 429) << "the address's share, for now";
        EXPECT_GT(std::atoi(std::string(answer[http::field::retry_after]).c_str()), 0);
    }

    // Its players call, each on a connection that then waits for its next request; the one that has waited the
    // longest makes room for the next.
    std::vector<tcp::socket> calling;
    for (int c = 0; c < 3; ++c) {
        calling.push_back(Connect("127.0.4.1"));
        EXPECT_EQ(Answered(calling.back()), 200) << c;
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(ClosedWithin(calling.front(), 1s)) << "the one that waited the longest made room";
    EXPECT_EQ(Answered(calling.back()), 200);
    ExpectDeclined("127.0.4.2", "address", declined.size());

    // Once one of its players leaves, the address's next WebSocket is taken.
    AnotherTakesTheRoomOfOneThatLeaves(joined, [](int) { return std::string("127.0.4.1"); });
}

/// A node that expects listeners soon and a ping's answer within seconds. Its sweep closes a WebSocket without a
/// listener one to two seconds after its upgrade; its first ping, at half the silence, comes well after that, so that
/// no test meets the close of a WebSocket without a listener in the middle of a ping.
class ListenTimeLimitsTest : public ConnectionLimitsTest {
protected:
    explicit ListenTimeLimitsTest(int listenerWaitSeconds = 1, int silenceSeconds = 6, int connections = 100) {
        Settings.MaxConnections = connections;
        Settings.MaxConnectionsPerAddress = connections;
        Settings.ListenerWaitSeconds = listenerWaitSeconds;
        Settings.ListenSilenceSeconds = silenceSeconds;
    }
};

TEST_F(ListenTimeLimitsTest, AWebSocketThatSendsNoListenerOrAnswersNoPingIsClosed) {
    std::unique_ptr<WebSocket> silent = Upgrade("127.0.0.31");
    const auto upgraded = std::chrono::steady_clock::now();
    std::unique_ptr<WebSocket> unlistened = Upgrade("127.0.0.32");
    Listen(*unlistened, 1);
    unlistened->write(
        net::buffer(Serialize(Wire::ListenMessage{.Op = Wire::ListenOp::Unlisten, .Id = 1}, Wire::Format)));
    std::unique_ptr<WebSocket> deaf = Upgrade("127.0.0.33");
    Listen(*deaf, 1);
    // A game's client answers pings and holds its listener.
    Snapshots snapshots;
    std::atomic<int> connections = 0;
    ListenSocket game(
        BackendUrl::Parse(fmt::format("http://127.0.0.1:{}", Server->Port())),
        [&](const Wire::SnapshotMessage& message) { snapshots.Add(message); }, [&] { ++connections; });
    while (connections == 0)
        std::this_thread::sleep_for(10ms);
    game.Send({.Id = 9, .Token = Token, .Target = {.Path = "production/x"}});
    ASSERT_EQ(snapshots.AwaitCount(1).size(), 1u);

    struct Case {
        const char* Name;
        WebSocket& Socket;
    };
    for (const Case& test : {Case{"one that sends nothing", *silent}, Case{"one whose listener ended", *unlistened},
                             Case{"one that answers no ping", *deaf}}) {
        SCOPED_TRACE(test.Name);
        const std::optional<std::chrono::milliseconds> ended = EndsWithin(test.Socket.next_layer(), 10s);
        ASSERT_TRUE(ended) << "still open";
        if (&test.Socket == silent.get())
            EXPECT_GE(std::chrono::steady_clock::now() - upgraded, 900ms) << "given its time";
    }
    EXPECT_EQ(connections, 1) << "the game's connection lasts";
    EXPECT_EQ(Endpoint.ListenerCount(), 1u) << "the closed ones' listeners are given back";
}

TEST_F(ListenTimeLimitsTest, AGameThatHoldsNoListenerConnectsAgainOnlyWhenItHasOne) {
    Snapshots snapshots;
    std::atomic<int> connections = 0;
    const Wire::ListenMessage listen{.Id = 4, .Token = Token, .Target = {.Path = "production/x"}};
    // As the game's clients do, every listener goes out again on each new connection, and once on each: one sent as
    // the socket connects goes out on the new connection already.
    std::mutex sending;
    bool listening = false;
    long long sentOn = -1;
    std::unique_ptr<ListenSocket> game;
    game = std::make_unique<ListenSocket>(
        BackendUrl::Parse(fmt::format("http://127.0.0.1:{}", Server->Port())),
        [&](const Wire::SnapshotMessage& message) { snapshots.Add(message); },
        [&] {
            ++connections;
            const std::scoped_lock lock(sending);
            if (listening && sentOn != game->Connection())
                sentOn = game->Send(listen);
        });
    // Once the node has closed it, however long its sweep and a loaded machine take, the game waits: its first pause
    // would be a tenth of a second.
    HttpClientConnection operators(BackendUrl::Parse(fmt::format("http://127.0.0.1:{}", Server->Port())));
    const auto webSockets = [&] {
        const std::string metrics = operators.Send("GET", Wire::NodeMetrics, "", "").Body;
        const std::string series = "\nbrackwold_websockets ";
        const std::size_t at = metrics.find(series);
        return at == std::string::npos ? -1 : std::atoll(metrics.c_str() + at + series.size());
    };
    for (int tries = 0; tries < 500 && (connections == 0 || webSockets() != 0); ++tries)
        std::this_thread::sleep_for(20ms);
    ASSERT_EQ(webSockets(), 0) << "the node did not close it";
    std::this_thread::sleep_for(600ms);
    EXPECT_EQ(connections, 1) << "closed for holding no listener, it waits for one";
    {
        const std::scoped_lock lock(sending);
        listening = true;
        sentOn = game->Send(listen);
    }
    const std::vector<Wire::SnapshotMessage> seen = snapshots.AwaitCount(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Id, 4);
    EXPECT_EQ(connections, 2);
}

/// A node whose sweep closes many WebSockets without a listener at once, as each one's ping falls due.
class CloseOnPingTest : public ListenTimeLimitsTest {
protected:
    CloseOnPingTest() : ListenTimeLimitsTest(2, 2, 700) {}
};

TEST_F(CloseOnPingTest, TheCloseOfAWebSocketWithoutAListenerCompletesWhateverItsPingDoes) {
    // The close of a first socket tells when the sweep runs. Those opened after it are closed together three sweeps
    // later, and a message that each sends a second before that puts its next ping at the same moment: in the middle
    // of those closes.
    constexpr int Count = 300;
    std::unique_ptr<WebSocket> first = Upgrade("127.0.0.41");
    beast::flat_buffer firstBuffer;
    beast::error_code firstEnd;
    first->read(firstBuffer, firstEnd);
    ASSERT_EQ(firstEnd, websocket::error::closed);
    const auto swept = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<WebSocket>> sockets;
    sockets.reserve(Count);
    for (int i = 0; i < Count; ++i)
        sockets.push_back(Upgrade("127.0.0.41"));
    // Clients that answer pings and the close as a game's do, reading until the close has ended the connection.
    std::vector<beast::flat_buffer> buffers(Count);
    std::vector<std::optional<beast::error_code>> ends(Count);
    for (int i = 0; i < Count; ++i)
        sockets[i]->async_read(buffers[i], [&ends, i](beast::error_code error, std::size_t) { ends[i] = error; });
    const std::string nothing = Serialize(Wire::ListenMessage{.Op = Wire::ListenOp::Unlisten, .Id = 1}, Wire::Format);
    // In eight groups a quarter of a millisecond apart from a millisecond before, for however long the node takes to
    // read them.
    constexpr int Groups = 8;
    std::vector<net::steady_timer> seconds;
    seconds.reserve(Groups);
    for (int group = 0; group < Groups; ++group) {
        seconds.emplace_back(Io, swept + 2s - 1ms + group * 250us);
        seconds.back().async_wait([&, group](beast::error_code) {
            for (int i = group; i < Count; i += Groups)
                sockets[i]->async_write(net::buffer(nothing), [](beast::error_code, std::size_t) {});
        });
    }
    Io.run_for(8s);
    int cut = 0;
    for (int i = 0; i < Count; ++i) {
        ASSERT_TRUE(ends[i]) << "socket " << i << " still open";
        if (*ends[i] != websocket::error::closed || sockets[i]->reason().reason != "no listener")
            ++cut;
    }
    EXPECT_EQ(cut, 0) << "of " << Count << " closes ended by a reset, or before the close frame";
}

} // namespace
} // namespace brackwold
