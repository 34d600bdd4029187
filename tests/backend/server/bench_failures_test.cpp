#include "backend/server/bench_failures.h"
#include "backend/server/http_server.h"
#include "backend/server/wire.h"
#include "base/records/serialization.h"
#include "memory_endpoint.h"
#include "raw_web_sockets.h"

#include <optional>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace brackwold {
namespace {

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
        // body has come, ahead of the slowest pace for seconds yet.
        net_streams::net::io_context io;
        net_streams::tcp::socket held = ConnectFrom(io, "127.0.0.1", server.Port());
        net_streams::net::write(held, net_streams::net::buffer(fmt::format(
                                          "POST /v1/call/echo HTTP/1.1\r\nHost: x\r\nContent-Length: 16000\r\n\r\n{}",
                                          std::string(8000, ' '))));
        // The place counts as under way once the node has read the request's head, which under the sanitizers on a
        // busy machine can take a while.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        HttpClientConnection beyondTheCap(url);
        try {
            beyondTheCap.Send("POST", fmt::format("{}echo", Wire::CallPrefix), token, "{}");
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
