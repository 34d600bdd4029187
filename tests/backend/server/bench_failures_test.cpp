#include "backend/server/bench_failures.h"
#include "backend/server/http_server.h"
#include "backend/server/wire.h"
#include "base/records/serialization.h"
#include "memory_endpoint.h"
#include "raw_web_sockets.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace brackwold {
namespace {

/// The node's gauge of the bodies under way, asked each time from an address of its own, as each holds one place.
std::int64_t BodyBytesUnderWay(net_streams::net::io_context& io, int port) {
    static int asked = 0;
    const std::string from = fmt::format("127.0.{}.{}", 2 + asked / 250, 1 + asked % 250);
    ++asked;
    net_streams::tcp::socket socket = ConnectFrom(io, from.c_str(), port);
    net_streams::net::write(socket, net_streams::net::buffer(fmt::format(
                                        "GET {} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", Wire::NodeMetrics)));
    std::string answer;
    boost::system::error_code error;
    std::array<char, 4096> piece{};
    while (!error)
        answer.append(piece.data(), socket.read_some(net_streams::net::buffer(piece), error));
    constexpr std::string_view Series = "\nbrackwold_body_bytes ";
    const std::size_t at = answer.find(Series);
    return at == std::string::npos ? -1 : std::stoll(answer.substr(at + Series.size()));
}

// A run's failed calls say why: each refusal by its status, and the calls that a node's cap left with no answer, which
// the node's own count names.
TEST(BenchFailuresTest, FailedCallsAreToldByTheirReasonAndTheAddressCapByTheNodesCount) {
    MemoryEndpoint endpoint;
    ServerSettings settings;
    settings.Port = 0;
    settings.Threads = 2;
    settings.MaxConnectionsPerAddress = 1;
    HttpServer server(endpoint, settings);
    server.Start();
    const BackendUrl url = BackendUrl::Parse(fmt::format("http://127.0.0.1:{}", server.Port()));

    FailedCalls failed;
    std::string token;
    {
        // The address's one place.
        HttpClientConnection client(url);
        const HttpReply signIn =
            client.Send("POST", Wire::SignIn, "", Serialize(SignInRequest{"device", "secret"}, Wire::Format));
        ASSERT_EQ(signIn.Status, 200);
        token = ParseRecord<SignInAnswer>(signIn.Body, Wire::Format).Token;
        for (int i = 0; i < 2; ++i)
            failed.Refused(client.Send("POST", fmt::format("{}fail-internal", Wire::CallPrefix), token, "{}"));
        // Last, as the node closes the connection that it refuses so.
        failed.Refused(client.Send("POST", fmt::format("{}echo", Wire::CallPrefix), token,
                                   std::string(static_cast<std::size_t>(ServiceLimits{}.MaxCallBytes) + 1, ' ')));
    }
    {
        // The place held by a request under way, which cannot make room for another of the address's: half of its
        // body has come, ahead of the least rate for seconds yet.
        net_streams::net::io_context io;
        std::optional<net_streams::tcp::socket> held;
        // The place counts as under way once the node has read the request's head, which under the sanitizers on a
        // busy machine can take more than a second: its body then holds room, which the node's count, read from
        // another address, tells. The connection is made again while the node may still be giving back the place of
        // the address's last, which it refuses.
        for (int attempt = 0; attempt < 10 && BodyBytesUnderWay(io, server.Port()) != 16000; ++attempt) {
            held.emplace(ConnectFrom(io, "127.0.0.1", server.Port()));
            boost::system::error_code error;
            net_streams::net::write(*held,
                                    net_streams::net::buffer(fmt::format(
                                        "POST /v1/call/echo HTTP/1.1\r\nHost: x\r\nContent-Length: 16000\r\n\r\n{}",
                                        std::string(8000, ' '))),
                                    error);
            for (int i = 0; i < 20 && BodyBytesUnderWay(io, server.Port()) != 16000; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_EQ(BodyBytesUnderWay(io, server.Port()), 16000) << "the held request never got its place";
        // With no token: a connection that carries a player's is let in beyond the address's share.
        HttpClientConnection beyondTheCap(url);
        try {
            beyondTheCap.Send("POST", fmt::format("{}echo", Wire::CallPrefix), "", "{}");
            ADD_FAILURE() << "a connection beyond the address's cap was answered";
        } catch (const FunctionsError& error) {
            failed.Unanswered(error);
        }
    }

    EXPECT_EQ(failed.Total(), 4);
    EXPECT_EQ(failed.Text(),
              "500 Internal: 2, 413 ResourceExhausted: 1, no answer as the connection closed or was not made: 1");
    // Read once the address's place is free again.
    const std::optional<RefusedConnections> refused = ReadRefusedConnections(url);
    ASSERT_TRUE(refused);
    EXPECT_GE(refused->AtAddressCap, 1);
    EXPECT_EQ(refused->Full, 0);
}

} // namespace
} // namespace brackwold
