#include "backend/server/beast_streams.h"
#include "backend/server/http_client.h"
#include "backend/server/http_server.h"
#include "base/records/serialization.h"
#include "base/text/url.h"
#include "listen_stand_in.h"
#include "memory_endpoint.h"
#include "snapshots.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;

class HttpServerTest : public testing::Test {
protected:
    HttpServerTest() {
        ServerSettings settings;
        settings.Port = 0;
        settings.Threads = 4;
        // So that a connection's own bound on its listeners is met before its account's.
        settings.MaxListenersPerAccount = 2048;
        _server = std::make_unique<HttpServer>(Endpoint, settings);
        _server->Start();
        Url = BackendUrl::Parse(fmt::format("http://127.0.0.1:{}", _server->Port()));
        Client = std::make_unique<HttpClientConnection>(Url);
        Token = SignIn("device-secret").Token;
    }

    SignInAnswer SignIn(const std::string& secret) {
        const HttpReply reply =
            Client->Send("POST", Wire::SignIn, "", Serialize(SignInRequest{"device", secret}, Wire::Format));
        ThrowIfRefused(reply);
        return ParseRecord<SignInAnswer>(reply.Body, Wire::Format);
    }

    HttpReply SetValue(const std::string& path, const std::string& value) {
        return Client->Send("POST", fmt::format("{}?verb=Set&path={}", Wire::Database, EscapeUrl(path)), Token, value);
    }

    static CallableStatusCode StatusOf(const HttpReply& reply) {
        try {
            ThrowIfRefused(reply);
            return CallableStatusCode::None;
        } catch (const FunctionsError& error) {
            return error.Code;
        }
    }

    MemoryEndpoint Endpoint;
    std::unique_ptr<HttpServer> _server;
    BackendUrl Url;
    std::unique_ptr<HttpClientConnection> Client;
    std::string Token;
};

TEST_F(HttpServerTest, CallsReachTheFunctionWithTheCallersToken) {
    // Many requests on one kept-alive connection, and the function's text comes back as it was.
    for (int i = 0; i < 20; ++i) {
        const HttpReply reply = Client->Send("POST", fmt::format("{}echo", Wire::CallPrefix), Token, "{\"version\":1}");
        ASSERT_EQ(reply.Status, 200);
        EXPECT_EQ(reply.Body, "{\"version\":1}");
    }
    EXPECT_EQ(Endpoint.Calls, 20);
}

TEST_F(HttpServerTest, RefusesBadRequestsWithTheirCodeAndWritesNothing) {
    const std::string save = "production/cloudSave/u-device-secret/Savegame";
    const std::string schedule = "production/offer-list/schedule/editor";
    struct Case {
        const char* Name;
        std::string Method;
        std::string Target;
        std::string Token;
        std::string Body;
        CallableStatusCode Expected;
        std::string UnwrittenPath;
    };
    const std::vector<Case> cases = {
        {"unknown function", "POST", "/v1/call/no-such", Token, "{}", CallableStatusCode::NotFound, ""},
        {"unknown route", "POST", "/v1/nowhere", Token, "{}", CallableStatusCode::NotFound, ""},
        {"no sign-in", "POST", "/v1/call/echo", "", "{}", CallableStatusCode::Unauthenticated, ""},
        {"a token of nobody", "POST", "/v1/call/echo", "t-forged", "{}", CallableStatusCode::Unauthenticated, ""},
        {"unparsable sign-in", "POST", "/v1/sign-in", "", "{\"Provider\":", CallableStatusCode::InvalidArgument, ""},
        {"unknown verb", "POST", "/v1/database?verb=Drop&path=" + EscapeUrl(save), Token, "{}",
         CallableStatusCode::InvalidArgument, save},
        {"no path", "POST", "/v1/database?verb=Set", Token, "{}", CallableStatusCode::InvalidArgument, ""},
        {"broken escape", "POST", "/v1/database?verb=Set&path=a%2", Token, "{}", CallableStatusCode::InvalidArgument,
         ""},
        {"a call over 64 KB", "POST", "/v1/call/echo", Token, std::string(65 * 1024, 'a'),
         CallableStatusCode::ResourceExhausted, ""},
        {"a value over 64 KB outside a save", "POST", "/v1/database?verb=Set&path=" + EscapeUrl(schedule), Token,
         "\"" + std::string(65 * 1024, 'a') + "\"", CallableStatusCode::ResourceExhausted, schedule},
        {"a save over 1 MB", "POST", "/v1/database?verb=Set&path=" + EscapeUrl(save), Token,
         "\"" + std::string(1024 * 1024, 'a') + "\"", CallableStatusCode::ResourceExhausted, save},
        {"a fault of the service", "POST", "/v1/call/fail-internal", Token, "{}", CallableStatusCode::Internal, ""},
        {"a method that nothing takes", "DELETE", "/v1/call/echo", Token, "{}", CallableStatusCode::InvalidArgument,
         ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // A refused body may end its connection; each case gets a fresh one.
        HttpClientConnection client(Url);
        const HttpReply reply = client.Send(test.Method, test.Target, test.Token, test.Body);
        EXPECT_EQ(StatusOf(reply), test.Expected);
        EXPECT_EQ(reply.Status, Wire::HttpStatusOf(test.Expected));
        // An internal fault tells the caller nothing of it.
        EXPECT_EQ(reply.Body.find("fire"), std::string::npos);
        if (!test.UnwrittenPath.empty())
            EXPECT_FALSE(Endpoint.StoredValue(test.UnwrittenPath));
    }

    // The limits are the bounds themselves: a save of 900 KB is written.
    const std::string large = "\"" + std::string(900 * 1024, 'a') + "\"";
    EXPECT_EQ(SetValue(save, large).Status, 200);
    EXPECT_EQ(Endpoint.StoredValue(save), large);
}

TEST_F(HttpServerTest, ABodyIsReadWholeHoweverTheConnectionCutsIt) {
    using namespace net_streams;
    const auto request = [&](const std::string& body) {
        return fmt::format("POST /v1/call/echo HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {}\r\n"
                           "Content-Length: {}\r\n\r\n{}",
                           Token, body.size(), body);
    };
    net::io_context io;
    const auto connect = [&] {
        tcp::socket socket(io);
        socket.open(tcp::v4());
        // Small, so that answers the client has not read yet soon fill the way back.
        socket.set_option(net::socket_base::receive_buffer_size(4096));
        socket.connect({net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(_server->Port())});
        socket.set_option(tcp::no_delay(true));
        return socket;
    };
    const std::string large(60 * 1024, 'b');

    // Requests in one write, each body right after its head and before the next head, from a client that reads its
    // answers only later, once they no longer fit the sockets' buffers: each is answered whole with its own body, in
    // order.
    tcp::socket socket = connect();
    std::vector<std::string> bodies = {"{\"first\":1}"};
    for (int i = 0; i < 100; ++i)
        bodies.push_back(std::string(60 * 1024, static_cast<char>('a' + i % 26)));
    std::string requests;
    for (const std::string& body : bodies)
        requests += request(body);
    std::thread writer([&] {
        beast::error_code ignored;
        net::write(socket, net::buffer(requests), ignored);
    });
    std::this_thread::sleep_for(200ms);
    beast::flat_buffer buffer;
    for (const std::string& expected : bodies) {
        http::response<http::string_body> answer;
        http::read(socket, buffer, answer);
        EXPECT_EQ(answer.result_int(), 200);
        EXPECT_EQ(answer.body(), expected);
        EXPECT_EQ(answer[http::field::content_type], "text/plain; charset=utf-8");
        EXPECT_TRUE(answer.keep_alive());
    }
    writer.join();

    // A head alone, then the body in pieces with pauses between them.
    const std::string whole = request(large);
    const std::size_t head = whole.size() - large.size();
    for (const auto [from, to] : {std::pair{std::size_t{0}, head}, {head, head + 7}, {head + 7, whole.size()}}) {
        net::write(socket, net::buffer(whole.data() + from, to - from));
        std::this_thread::sleep_for(20ms);
    }
    http::response<http::string_body> answer;
    http::read(socket, buffer, answer);
    EXPECT_EQ(answer.body(), large);
    EXPECT_EQ(Endpoint.Calls, 102);

    // A client that stops halfway through its body is not answered, and its call is not made.
    tcp::socket cut = connect();
    net::write(cut, net::buffer(whole.substr(0, head + 100)));
    cut.shutdown(tcp::socket::shutdown_send);
    beast::error_code error;
    std::array<char, 64> rest{};
    EXPECT_EQ(cut.read_some(net::buffer(rest), error), 0u);
    EXPECT_EQ(error, net::error::eof);
    EXPECT_EQ(Endpoint.Calls, 102);
}

/// So many trailer fields of a kilobyte each, and their end.
std::string Trailers(int count) {
    std::string trailers;
    for (int i = 0; i < count; ++i)
        trailers += fmt::format("X-Pad-{}: {}\r\n", i, std::string(1000, 't'));
    return trailers + "\r\n";
}

// A chunked body's framing costs the node no more than a head does: a chunk's size line with its extensions, and the
// trailers after the last chunk, are bounded as a head is and refused past it, however much more the client sends;
// within the bound they are read as HTTP has them, and the body is the chunks' data.
TEST_F(HttpServerTest, AChunkedBodysLinesAreBoundedAsAHeadIs) {
    using namespace net_streams;
    const std::string body = R"({"a":1})";
    const std::string megabyte(1 << 20, 'e');
    struct Case {
        const char* Name;
        std::string Chunks;
        int Status;
    };
    const std::vector<Case> cases = {
        {"chunks", "3\r\n{\"a\r\n4\r\n\":1}\r\n0\r\n\r\n", 200},
        {"extensions", "7;name=value;quoted=\"a b\"\r\n" + body + "\r\n0;last\r\n\r\n", 200},
        {"trailers within the bound", "7\r\n" + body + "\r\n0\r\n" + Trailers(8), 200},
        {"an extension that is no token", "7;=\r\n" + body + "\r\n0\r\n\r\n", 400},
        {"a chunk's extension past a head's bound",
         "7;n=" + std::string(20 * 1024, 'e') + "\r\n" + body + "\r\n0\r\n\r\n", 413},
        {"the last chunk's extension of 1 MB", "7\r\n" + body + "\r\n0;n=" + megabyte + "\r\n\r\n", 413},
        {"1 MB of trailers", "7\r\n" + body + "\r\n0\r\n" + Trailers(1024), 413},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        net::io_context io;
        tcp::socket socket(io);
        socket.connect({net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(_server->Port())});
        const std::string request = fmt::format("POST /v1/call/echo HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {}\r\n"
                                                "Transfer-Encoding: chunked\r\n\r\n{}",
                                                Token, test.Chunks);
        // The node may refuse before it has read the whole: the client's writing goes on meanwhile.
        std::thread writer([&] {
            beast::error_code ignored;
            net::write(socket, net::buffer(request), ignored);
        });
        beast::flat_buffer buffer;
        http::response<http::string_body> answer;
        beast::error_code error;
        http::read(socket, buffer, answer, error);
        writer.join();
        ASSERT_FALSE(error) << error.message();
        EXPECT_EQ(answer.result_int(), test.Status);
        if (test.Status == 200)
            EXPECT_EQ(answer.body(), body);
        else
            EXPECT_FALSE(answer.keep_alive());
    }
    EXPECT_EQ(Endpoint.Calls, 3);
}

// A fault is the line an operator looks for first: it is marked as an error, as the service's own errors are.
TEST_F(HttpServerTest, AFaultIsLoggedAsAnErrorWithWhatWasThrown) {
    testing::internal::CaptureStderr();
    const int status = Client->Send("POST", "/v1/call/fail-internal", Token, "{}").Status;
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 500);
    EXPECT_NE(logged.find("Z error: /v1/call/fail-internal: "), std::string::npos) << logged;
    EXPECT_NE(logged.find("on fire"), std::string::npos) << logged;
}

TEST_F(HttpServerTest, SignInRefusalsCarryTheAccountCode) {
    const HttpReply reply =
        Client->Send("POST", Wire::Link, Token, Serialize(SignInRequest{"device", "x"}, Wire::Format));
    try {
        ThrowIfRefused(reply);
        FAIL() << "the link was taken";
    } catch (const AccountError& error) {
        EXPECT_EQ(error.Code, CallableStatusCode::AlreadyExists);
        EXPECT_EQ(error.AccountCode, 10);
    }
}

TEST_F(HttpServerTest, BundlesComeWholeAndOnlyFromTheStore) {
    const HttpReply bundle =
        Client->Send("GET", fmt::format("{}?uri={}", Wire::Bundle, EscapeUrl("bundles/offer-list-1")), "", "");
    EXPECT_EQ(bundle.Status, 200);
    EXPECT_EQ(bundle.Body, std::string("bundle\0bytes", 12));
    const HttpReply other =
        Client->Send("GET", fmt::format("{}?uri={}", Wire::Bundle, EscapeUrl("../../etc/passwd")), "", "");
    EXPECT_EQ(StatusOf(other), CallableStatusCode::NotFound);
}

TEST_F(HttpServerTest, AListenerGetsTheWholeValueAtOnceAfterEachChangeAndAfterAReconnect) {
    const std::string path = "production/account-deletion/queue/u-device-secret";
    Snapshots snapshots;
    std::atomic<int> connections = 0;
    std::unique_ptr<ListenSocket> socket;
    const auto listen = [&] { socket->Send({.Id = 7, .Token = Token, .Target = {.Path = path}}); };
    socket = std::make_unique<ListenSocket>(
        Url, [&](const Wire::SnapshotMessage& message) { snapshots.Add(message); },
        [&] {
            if (++connections > 1)
                listen();
        });
    while (connections == 0)
        std::this_thread::sleep_for(10ms);
    listen();

    std::vector<Wire::SnapshotMessage> seen = snapshots.AwaitCount(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Id, 7);
    EXPECT_FALSE(seen[0].Json) << "a missing value is a snapshot too";

    ASSERT_EQ(SetValue(path, "{\"a\":1}").Status, 200);
    seen = snapshots.AwaitCount(2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].Json, "{\"a\":1}");

    // A dropped connection comes back by itself, and the listener is sent whole again.
    socket->DropConnection();
    seen = snapshots.AwaitCount(3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].Json, "{\"a\":1}");
    EXPECT_EQ(connections, 2);

    // The server gives the dropped connection's listener back: one remains, not two.
    for (int i = 0; i < 100 && Endpoint.ListenerCount() != 1; ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(Endpoint.ListenerCount(), 1u);
    // Each WebSocket that the node took counts among its calls, as the node's other routes do.
    const std::string metrics = Client->Send("GET", Wire::NodeMetrics, "", "").Body;
    for (const char* line : {"brackwold_calls_total{function=\"listen\",status=\"101\"} 2\n",
                             "brackwold_call_seconds_count{function=\"listen\"} 2\n", "brackwold_listeners 1\n"})
        EXPECT_NE(metrics.find(line), std::string::npos) << line << " in\n" << metrics;
    socket.reset();
    for (int i = 0; i < 100 && Endpoint.ListenerCount() != 0; ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(Endpoint.ListenerCount(), 0u);
}

TEST_F(HttpServerTest, AListenerWithoutSignInEndsWithItsError) {
    Snapshots snapshots;
    std::atomic<bool> connected = false;
    ListenSocket socket(
        Url, [&](const Wire::SnapshotMessage& message) { snapshots.Add(message); }, [&] { connected = true; });
    while (!connected)
        std::this_thread::sleep_for(10ms);
    socket.Send({.Id = 3, .Token = "t-forged", .Target = {.Path = "production/x"}});
    const std::vector<Wire::SnapshotMessage> seen = snapshots.AwaitCount(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Error, CallableStatusCode::Unauthenticated);
}

TEST_F(HttpServerTest, AConnectionOpensAThousandListenersAndNoMore) {
    const std::string path = "production/account-deletion/queue/u-device-secret";
    Snapshots snapshots;
    std::atomic<bool> connected = false;
    ListenSocket socket(
        Url, [&](const Wire::SnapshotMessage& message) { snapshots.Add(message); }, [&] { connected = true; });
    while (!connected)
        std::this_thread::sleep_for(10ms);
    const auto refused = [](const std::vector<Wire::SnapshotMessage>& seen) {
        std::vector<long long> ids;
        for (const Wire::SnapshotMessage& message : seen)
            if (message.Error == CallableStatusCode::ResourceExhausted)
                ids.push_back(message.Id);
        return ids;
    };
    for (long long id = 1; id <= 1025; ++id)
        socket.Send({.Id = id, .Token = Token, .Target = {.Path = path}});
    EXPECT_EQ(refused(snapshots.AwaitCount(1025)), std::vector<long long>{1025});
    EXPECT_EQ(Endpoint.ListenerCount(), 1024u);
    EXPECT_NE(Client->Send("GET", Wire::NodeMetrics, "", "")
                  .Body.find("brackwold_listeners_refused_total{reason=\"connection\"} 1\n"),
              std::string::npos);

    // A listener sent again takes the room of the one it replaces.
    socket.Send({.Id = 5, .Token = Token, .Target = {.Path = path}});
    const std::vector<Wire::SnapshotMessage> seen = snapshots.AwaitCount(1026);
    ASSERT_EQ(seen.size(), 1026u);
    EXPECT_EQ(refused(seen).size(), 1u);
    EXPECT_EQ(Endpoint.ListenerCount(), 1024u);
}

// A node that answers keeps its listening connection through many silences; one that has gone quiet is left, and
// connected to again, so that its listeners are sent afresh once it answers.
TEST_F(HttpServerTest, AListeningSocketLeavesANodeThatHasFallenSilent) {
    constexpr auto silence = 400ms;
    std::atomic<int> answering = 0;
    const ListenSocket kept(Url, [](const Wire::SnapshotMessage&) {}, [&] { ++answering; }, silence);
    const ListenStandIn node(ListenStandIn::Answer::FallSilent);
    std::atomic<int> silent = 0;
    const ListenSocket left(node.Url(), [](const Wire::SnapshotMessage&) {}, [&] { ++silent; }, silence);
    for (int i = 0; i < 500 && silent < 2; ++i)
        std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(4 * silence);
    EXPECT_GE(silent, 2);
    EXPECT_EQ(answering, 1);
}

TEST(HttpServerTimeoutTest, AConnectionThatKeepsTheNodeWaitingIsClosedAndOneInUseIsNot) {
    using namespace net_streams;
    MemoryEndpoint endpoint;
    ServerSettings settings;
    settings.Port = 0;
    settings.Threads = 2;
    HttpServer server(endpoint, settings, {}, {.Idle = 300ms, .Transfer = 300ms});
    server.Start();
    HttpClientConnection client(BackendUrl::Parse(fmt::format("http://127.0.0.1:{}", server.Port())));
    const HttpReply signIn =
        client.Send("POST", Wire::SignIn, "", Serialize(SignInRequest{"device", "secret"}, Wire::Format));
    ThrowIfRefused(signIn);
    const std::string token = ParseRecord<SignInAnswer>(signIn.Body, Wire::Format).Token;

    // Requests closer together than the idle time keep the connection, for longer than it in all.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(client.Send("POST", fmt::format("{}echo", Wire::CallPrefix), token, "{}").Status, 200);
        std::this_thread::sleep_for(150ms);
    }
    EXPECT_EQ(endpoint.Calls, 8);

    net::io_context io;
    const auto closedSoon = [&](const std::string& sent) {
        tcp::socket socket(io);
        socket.connect({net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(server.Port())});
        net::write(socket, net::buffer(sent));
        const auto start = std::chrono::steady_clock::now();
        std::array<char, 64> answer{};
        beast::error_code error;
        const std::size_t read = socket.read_some(net::buffer(answer), error);
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(read, 0u);
        EXPECT_TRUE(error == net::error::eof || error == net::error::connection_reset) << error.message();
        EXPECT_GE(waited, 300ms);
        EXPECT_LT(waited, 3s);
    };
    {
        SCOPED_TRACE("a connection that says nothing");
        closedSoon("");
    }
    {
        SCOPED_TRACE("a body that stops coming");
        closedSoon(fmt::format("POST /v1/call/echo HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {}\r\n"
                               "Content-Length: 100\r\n\r\n{{",
                               token));
    }
    EXPECT_EQ(endpoint.Calls, 8);

    // A body that keeps to the least rate is read for as long as it takes, a save over a slow network among them.
    tcp::socket steady(io);
    steady.connect({net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(server.Port())});
    const std::string body = fmt::format(R"({{"pad":"{}"}})", std::string(8000, ' '));
    net::write(steady, net::buffer(fmt::format("POST /v1/call/echo HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {}\r\n"
                                               "Content-Length: {}\r\n\r\n",
                                               token, body.size())));
    // 4 kB/s, for some seven times the transfer time.
    for (std::size_t sent = 0; sent < body.size(); sent += 200) {
        std::this_thread::sleep_for(50ms);
        beast::error_code error;
        net::write(steady, net::buffer(body.substr(sent, 200)), error);
        ASSERT_FALSE(error) << "closed after " << sent << " bytes";
    }
    beast::flat_buffer buffer;
    http::response<http::string_body> answer;
    http::read(steady, buffer, answer);
    EXPECT_EQ(answer.result_int(), 200);
    EXPECT_EQ(answer.body(), body);
}

/// A node on a MemoryEndpoint with so many serving threads (0: the default), and a client signed in on it.
struct SignedInNode {
    explicit SignedInNode(int threads) : settings(SettingsWith(threads)), server(endpoint, settings) {
        server.Start();
        url = BackendUrl::Parse(fmt::format("http://127.0.0.1:{}", server.Port()));
        client.emplace(url);
        const HttpReply signIn =
            client->Send("POST", Wire::SignIn, "", Serialize(SignInRequest{"device", "secret"}, Wire::Format));
        ThrowIfRefused(signIn);
        token = ParseRecord<SignInAnswer>(signIn.Body, Wire::Format).Token;
    }

    static ServerSettings SettingsWith(int threads) {
        ServerSettings settings;
        settings.Port = 0;
        settings.Threads = threads;
        return settings;
    }

    /// Releases the held calls once `answered`, or after so many tenths of a second: a check that waits for them then
    /// fails rather than hangs.
    std::thread ReleaseLater(const std::atomic<bool>& answered, int tenths) {
        return std::thread([this, &answered, tenths] {
            for (int i = 0; i < tenths && !answered; ++i)
                std::this_thread::sleep_for(100ms);
            endpoint.Release();
        });
    }

    MemoryEndpoint endpoint;
    const ServerSettings settings;
    HttpServer server;
    BackendUrl url;
    std::optional<HttpClientConnection> client;
    std::string token;
};

TEST(HttpServerThreadsTest, CallsHeldUpByTheDatabaseOnEveryCoreDoNotHoldUpTheOthers) {
    // As many calls as the machine has cores wait on a slow database, as cloud saves wait for its disk.
    SignedInNode node(0);
    const int held = std::min(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())),
                              ServingThreads(node.settings) - 1);
    std::vector<std::thread> holders;
    holders.reserve(static_cast<std::size_t>(held));
    for (int i = 0; i < held; ++i)
        holders.emplace_back([&] {
            HttpClientConnection holder(node.url);
            EXPECT_EQ(holder.Send("POST", fmt::format("{}hold", Wire::CallPrefix), node.token, "{}").Status, 200);
        });
    // Should the node serve no call besides them, they end after a while and the check below fails.
    std::atomic<bool> answered = false;
    std::thread release = node.ReleaseLater(answered, 100);
    while (node.endpoint.HeldCalls() < held)
        std::this_thread::sleep_for(10ms);

    EXPECT_EQ(node.client->Send("POST", fmt::format("{}echo", Wire::CallPrefix), node.token, "{}").Status, 200);
    EXPECT_FALSE(node.endpoint.Released()) << "the call waited for the held ones";
    answered = true;
    release.join();
    for (std::thread& holder : holders)
        holder.join();
}

/// A cloud save's body of so many bytes, a JSON string.
std::string SaveOf(std::size_t bytes) {
    return fmt::format(R"("{}")", std::string(bytes - 2, 's'));
}

TEST(HttpServerThreadsTest, ASaveNearTheLimitIsServedApartAndAfterTheCallsBesideIt) {
    // One thread for the calls, so that a save served on it would hold up every other call while it packs.
    SignedInNode node(1);
    const std::string save = SaveOf(static_cast<std::size_t>(ServiceLimits{}.MaxSaveBytes) - 1024);
    std::thread saving([&] {
        HttpClientConnection saver(node.url);
        EXPECT_EQ(
            saver
                .Send("POST", fmt::format("{}?verb=Set&path=held%2FcloudSave%2Fsave", Wire::Database), node.token, save)
                .Status,
            200);
    });
    // Should the call wait for the save, the save ends after a while and the check below fails.
    std::atomic<bool> answered = false;
    std::thread release = node.ReleaseLater(answered, 30);
    while (node.endpoint.HeldCalls() < 1)
        std::this_thread::sleep_for(10ms);

    EXPECT_EQ(node.client->Send("POST", fmt::format("{}echo", Wire::CallPrefix), node.token, "{}").Status, 200);
    EXPECT_FALSE(node.endpoint.Released()) << "the call waited for the save";
    answered = true;
    release.join();
    saving.join();
    EXPECT_EQ(node.endpoint.StoredValue("held/cloudSave/save"), save);
}

TEST(HttpServerThreadsTest, TheGamesOwnSavesAreServedWithTheCallsAndNoThreadGivesItsCoreAway) {
    // With one thread for the calls, the echo's thread is the one that serves them all.
    SignedInNode node(1);
    ASSERT_EQ(node.client->Send("POST", fmt::format("{}echo", Wire::CallPrefix), node.token, "{}").Status, 200);
    const MemoryEndpoint::ServingThread calls = node.endpoint.EchoThread;
    const auto limit = static_cast<std::size_t>(ServiceLimits{}.MaxSaveBytes);
    const struct {
        const char* Name;
        std::size_t Bytes;
        bool Apart;
    } cases[] = {
        {"the game's late save", 78 * 1024, false},
        {"a save four times as large", 320 * 1024, false},
        {"a save near the limit", limit - 1024, true},
    };
    for (const auto& save : cases) {
        SCOPED_TRACE(save.Name);
        ASSERT_EQ(node.client
                      ->Send("POST", fmt::format("{}?verb=Set&path=p%2FcloudSave%2Fsave", Wire::Database), node.token,
                             SaveOf(save.Bytes))
                      .Status,
                  200);
        EXPECT_EQ(node.endpoint.SetThread.Thread != calls.Thread, save.Apart);
        // A lower priority would hand the save's core to any other process on the machine.
        EXPECT_EQ(node.endpoint.SetThread.Niceness, calls.Niceness);
    }
}

TEST(HttpServerSettingsTest, AnAddressOffThisMachineNeedsACertificate) {
    MemoryEndpoint endpoint;
    ServerSettings settings;
    settings.Address = "0.0.0.0";
    settings.Port = 0;
    HttpServer server(endpoint, settings);
    EXPECT_THROW(server.Start(), std::runtime_error);
    EXPECT_TRUE(IsLoopbackAddress("127.0.0.2"));
    EXPECT_TRUE(IsLoopbackAddress("::1"));
    EXPECT_FALSE(IsLoopbackAddress("10.0.0.1"));
}

} // namespace
} // namespace brackwold
