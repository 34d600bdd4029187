#include "backend/protocol/backend_functions.h"
#include "backend/protocol/telemetry_messages.h"
#include "backend/server/server_routes.h"
#include "backend/server/wire.h"
#include "tests/backend/server/test_node.h"
#include "tests/backend/support/test_stores.h"

#include <string>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

std::int64_t Series(const std::string& metrics, const std::string& name) {
    const std::size_t at = metrics.find("\n" + name + " ");
    return at == std::string::npos ? -1 : std::stoll(metrics.substr(at + name.size() + 2));
}

// What a node takes is bounded however many accounts send it: the accounts that one client address makes, and the
// records that the node takes in a second from all of them; the refusals show in the node's metrics.
TEST(IntakeLimitsTest, ANodeBoundsNewAccountsByAddressAndTelemetryByTheSecond) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    ServerSettings settings = Node::SettingsOf(database.Connection(), {});
    settings.Config.Limits.SignUpsPerAddressPerHour = 20;
    settings.Config.Telemetry.NodeEventsPerSecond = 10;
    Node node(settings);

    // A client of another machine, as the node's connections tell it.
    const ServerRoutes routes(node.Service->Endpoint(), node.Settings);
    const auto signUp = [&](const std::string& secret, std::string_view address) {
        return routes
            .Handle("POST", Wire::SignIn, "", Serialize(SignInRequest{"device", secret}, Wire::Format), address)
            .Status;
    };
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(signUp(fmt::format("{:02}{}", i, std::string(40, 'r')), "192.0.2.7"), 200);
    EXPECT_EQ(signUp(std::string(42, 'x'), "192.0.2.7"), 429) << "a 21st account from this address";
    EXPECT_EQ(signUp(fmt::format("{:02}{}", 0, std::string(40, 'r')), "192.0.2.7"), 200) << "an account it made";
    EXPECT_EQ(signUp(std::string(42, 'x'), "2001:db8::/64"), 200) << "another address";
    // Those on the node's own machine, as a bench's, are not counted.
    std::vector<SignInAnswer> accounts;
    accounts.reserve(25);
    for (int i = 0; i < 25; ++i)
        accounts.push_back(node.SignIn(fmt::format("{:02}{}", i, std::string(40, 's'))));

    // Twenty new accounts at once, three events each: far more than the node's second.
    int refused = 0;
    for (int i = 0; i < 20; ++i) {
        LogAnalyticsEventsRequest batch;
        for (int e = 0; e < 3; ++e)
            batch.Events.push_back({.Id = fmt::format("e{}", e),
                                    .Platform = "analytics",
                                    .Name = "wave_start",
                                    .Time = "2026-12-10T11:00:00+00:00",
                                    .Parameters = "{}"});
        const std::string call = Serialize(
            BackendRequest{
                .Version = 1, .Environment = "production", .Platform = "editor", .Content = Serialize(batch)},
            Wire::Format);
        const HttpReply reply =
            node.Send("POST", fmt::format("{}{}", Wire::CallPrefix, BackendFunctions::LogAnalyticsEventsFunc),
                      accounts[i].Token, call);
        EXPECT_TRUE(reply.Status == 200 || reply.Status == 429) << reply.Status << " " << reply.Body;
        refused += reply.Status == 429 ? 1 : 0;
        if (reply.Status == 429)
            EXPECT_EQ(reply.RetryAfterSeconds, 1) << "the node's next second";
    }
    EXPECT_GT(refused, 0);

    const std::string metrics = node.Send("GET", std::string(Wire::NodeMetrics), "").Body;
    EXPECT_EQ(Series(metrics, R"(brackwold_telemetry_dropped_total{kind="event",reason="node"})"), 3 * refused)
        << metrics;
    EXPECT_EQ(Series(metrics, R"(brackwold_telemetry_taken_total{kind="event"})"), 3 * (20 - refused)) << metrics;
}

} // namespace
} // namespace brackwold
