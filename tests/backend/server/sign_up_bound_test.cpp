#include "backend/server/beast_streams.h"
#include "backend/server/wire.h"
#include "base/files/temporary_folder.h"
#include "base/records/serialization.h"
#include "tests/backend/server/node_process.h"
#include "tests/backend/support/test_stores.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <netinet/in.h>

namespace brackwold {
namespace {

using namespace net_streams;

/// An IPv4 address of this machine's own that is no loopback one, from which a client is counted as any other
/// machine's; none on a machine with loopback alone.
std::optional<std::string> OutsideAddress() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return std::nullopt;
    std::optional<std::string> found;
    for (const ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        const net::ip::address_v4 address(ntohl(v4->sin_addr.s_addr));
        if (!address.is_loopback())
            found = address.to_string();
    }
    freeifaddrs(list);
    return found;
}

struct Reply {
    int Status = 0;
    std::optional<int> RetryAfter;
};

/// A new device's first sign-in from that address, over a connection of its own.
Reply SignUp(const BackendUrl& node, const std::string& from, const std::string& secret) {
    net::io_context io;
    tcp::socket socket(io);
    socket.open(tcp::v4());
    socket.bind({net::ip::make_address(from), 0});
    socket.connect({net::ip::make_address(node.Host), static_cast<unsigned short>(std::stoi(node.Port))});
    http::request<http::string_body> request(http::verb::post, std::string(Wire::SignIn), 11);
    request.set(http::field::host, node.Host);
    request.body() = Serialize(SignInRequest{"device", secret}, Wire::Format);
    request.prepare_payload();
    http::write(socket, request);
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(socket, buffer, response);
    Reply reply{.Status = static_cast<int>(response.result_int())};
    if (const auto header = response.find(http::field::retry_after); header != response.end()) {
        int seconds = -1;
        const std::string_view text(header->value().data(), header->value().size());
        if (std::from_chars(text.data(), text.data() + text.size(), seconds).ptr == text.data() + text.size())
            reply.RetryAfter = seconds;
    }
    return reply;
}

// A venue's players all come from one address. Past the accounts that the address may make in an hour, a new device
// is told to ask again when the first of that hour's accounts no longer counts, in whole seconds; the operators raise
// the bound for such an address or its range.
TEST(SignUpBoundTest, ANewDevicePastTheAddressBoundIsToldWhenItIsTakenAndARangeRaisesTheBound) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const std::optional<std::string> from = OutsideAddress();
    if (!from)
        GTEST_SKIP() << "this machine has no address but loopback ones, whose clients the node does not count";
    struct Case {
        const char* What;
        std::string Bounds;
        int Taken;
    };
    for (const Case& test : {Case{"the node's bound", "", 2},
                             Case{"raised for the address's range", fmt::format(R"("{}/24": 4)", *from), 4},
                             Case{"another range", R"("198.51.100.0/24": 9)", 2}}) {
        SCOPED_TRACE(test.What);
        const TestDatabase database(*cluster);
        const TemporaryFolder folder;
        const std::string settings = (folder.Path() / "server.json").string();
        std::ofstream(settings) << fmt::format(
            R"({{"Port": 0, "Threads": 2, "Config": {{"Database": "{}", "Limits": {{"SignUpsPerAddressPerHour": 2, )"
            R"("SignUpsPerHourByAddress": {{{}}}}}}}}})",
            database.Connection(), test.Bounds);
        NodeProcess node(settings);

        const auto first = std::chrono::steady_clock::now();
        for (int device = 0; device < test.Taken; ++device)
            ASSERT_EQ(SignUp(node.Url, *from, fmt::format("{:02}{}", device, std::string(40, 'v'))).Status, 200);
        const Reply refused = SignUp(node.Url, *from, std::string(42, 'x'));
        const auto elapsed = std::chrono::ceil<std::chrono::seconds>(std::chrono::steady_clock::now() - first);
        EXPECT_EQ(refused.Status, 429);
        ASSERT_TRUE(refused.RetryAfter) << "a refusal with no time to ask again";
        EXPECT_LE(*refused.RetryAfter, 3600);
        EXPECT_GE(*refused.RetryAfter, 3600 - elapsed.count());
        EXPECT_EQ(SignUp(node.Url, *from, fmt::format("{:02}{}", 0, std::string(40, 'v'))).Status, 200)
            << "a device that has its account signs in";
    }
}

/// The node's metrics, as its operators read them.
std::string Metrics(const BackendUrl& node) {
    net::io_context io;
    tcp::socket socket(io);
    socket.connect({net::ip::make_address(node.Host), static_cast<unsigned short>(std::stoi(node.Port))});
    http::request<http::string_body> request(http::verb::get, std::string(Wire::NodeMetrics), 11);
    request.set(http::field::host, node.Host);
    http::write(socket, request);
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(socket, buffer, response);
    return response.body();
}

// Each sign-in is a write, and makes a token that ends the account's oldest: one device, or one address, signs in at
// most as often in an hour as the settings say, and past either is told when to ask again, as for new accounts. The
// node's own machine (a bench) is not counted.
TEST(SignUpBoundTest, SignInsOfADeviceAndOfAnAddressAreBoundedButNotThoseOfTheNodesOwnMachine) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const std::optional<std::string> from = OutsideAddress();
    if (!from)
        GTEST_SKIP() << "this machine has no address but loopback ones, whose clients the node does not count";
    const TestDatabase database(*cluster);
    const TemporaryFolder folder;
    const std::string settings = (folder.Path() / "server.json").string();
    std::ofstream(settings) << fmt::format(
        R"({{"Port": 0, "Threads": 2, "Config": {{"Database": "{}", "Limits": {{"SignUpsPerAddressPerHour": 0, )"
        R"("SignInsPerDevicePerHour": 3, "SignInsPerAddressPerHour": 5}}}}}})",
        database.Connection());
    NodeProcess node(settings);

    struct Step {
        const char* What;
        std::string From;
        char Device;
        int Status;
    };
    const std::string& outside = *from;
    const std::string loopback = "127.0.0.1";
    const auto first = std::chrono::steady_clock::now();
    for (const Step& step : {Step{"a device's first", outside, 'a', 200},
                             {"its last within its bound", outside, 'a', 200},
                             {"at its bound", outside, 'a', 200},
                             {"past it", outside, 'a', 429},
                             {"another device", outside, 'b', 200},
                             {"the address's last within its bound", outside, 'c', 200},
                             {"past the address's bound", outside, 'd', 429},
                             {"the node's own machine, past the device's bound", loopback, 'a', 200},
                             {"and past the address's", loopback, 'e', 200},
                             {"again", loopback, 'a', 200}}) {
        SCOPED_TRACE(step.What);
        const Reply reply = SignUp(node.Url, step.From, std::string(42, step.Device));
        EXPECT_EQ(reply.Status, step.Status);
        if (step.Status != 429)
            continue;
        const auto elapsed = std::chrono::ceil<std::chrono::seconds>(std::chrono::steady_clock::now() - first);
        ASSERT_TRUE(reply.RetryAfter) << "a refusal with no time to ask again";
        EXPECT_LE(*reply.RetryAfter, 3600);
        EXPECT_GE(*reply.RetryAfter, 3600 - elapsed.count());
    }
    EXPECT_NE(Metrics(node.Url).find("\nbrackwold_sign_ins_refused_total 2\n"), std::string::npos);
}

} // namespace
} // namespace brackwold
