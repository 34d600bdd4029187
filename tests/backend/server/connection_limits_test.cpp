#include "backend/server/beast_streams.h"
#include "backend/server/http_client.h"
#include "backend/server/http_server.h"
#include "base/records/serialization.h"
#include "memory_endpoint.h"

#include <memory>
#include <string>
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
    };
    for (const Case& test : std::vector<Case>{
             {20000, 20000, 19000}, // the limit that once let the files run out before the cap
             {20000, 1048576, 20000},
             {20000, 1024, 768},
             {100, 20000, 100},
             {20000, 200, 1},
         }) {
        SCOPED_TRACE(fmt::format("{} under {}", test.MaxConnections, test.FileLimit));
        EXPECT_EQ(ConnectionCap(test.MaxConnections, test.FileLimit), test.Expected);
    }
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

/// A node with small limits, and raw connections to it from any loopback address.
class ConnectionLimitsTest : public testing::Test {
protected:
    ConnectionLimitsTest() {
        ServerSettings settings;
        settings.Port = 0;
        settings.Threads = 2;
        settings.MaxConnections = 4;
        settings.MaxConnectionsPerAddress = 3;
        Server = std::make_unique<HttpServer>(Endpoint, settings);
        Server->Start();
    }

    tcp::socket Connect(const char* from) {
        tcp::socket socket(Io);
        socket.open(tcp::v4());
        socket.bind({net::ip::make_address(from), 0});
        socket.connect({net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(Server->Port())});
        return socket;
    }

    /// Whether the node closes the connection within the time, having sent nothing.
    static bool ClosedWithin(tcp::socket& socket, std::chrono::milliseconds time) {
        socket.non_blocking(true);
        const auto end = std::chrono::steady_clock::now() + time;
        std::array<char, 64> buffer{};
        while (std::chrono::steady_clock::now() < end) {
            beast::error_code error;
            const std::size_t read = socket.read_some(net::buffer(buffer), error);
            if (error != net::error::would_block)
                return read == 0 && (error == net::error::eof || error == net::error::connection_reset);
            std::this_thread::sleep_for(5ms);
        }
        return false;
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

    net::io_context Io;
    MemoryEndpoint Endpoint;
    std::unique_ptr<HttpServer> Server;
};

TEST_F(ConnectionLimitsTest, OneAddressHoldsItsShareAndNoMore) {
    std::vector<tcp::socket> held;
    held.reserve(3);
    for (int i = 0; i < 3; ++i)
        held.push_back(Connect("127.0.0.1"));
    tcp::socket beyond = Connect("127.0.0.1");
    EXPECT_TRUE(ClosedWithin(beyond, 1s)) << "the address's fourth is closed as it comes";
    tcp::socket other = Connect("127.0.0.2");
    EXPECT_EQ(Answered(other), 200) << "another address is answered";
    for (tcp::socket& socket : held)
        EXPECT_EQ(Answered(socket), 200) << "those held before are still served";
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
    EXPECT_EQ(refused.result_int(), 429);
    EXPECT_EQ(endpoint.Calls, 3);
}

} // namespace
} // namespace brackwold
