/*
 * Checks how a backend URL splits into its TLS flag, host and port, and that a node's own URL can
 * be used to reach it. The first test exercises the parser alone. The second starts a node process
 * on a PostgreSQL test database and calls its health route at the URL it gave.
 */
#include "backend/server/http_client.h"
#include "backend/server/wire.h"
#include "base/files/temporary_folder.h"
#include "tests/backend/server/node_process.h"
#include "tests/backend/support/test_stores.h"

#include <fstream>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

TEST(BackendUrlTest, AUrlReadsItsHostAndPortAndIsWrittenBackTheSame) {
    struct Case {
        const char* Url;
        bool Tls;
        const char* Host;
        const char* Port;
    };
    for (const Case& expected :
         {Case{"http://127.0.0.1:8440", false, "127.0.0.1", "8440"},
          Case{"https://[fd00::2]:33919/call", true, "fd00::2", "33919"}, Case{"https://[::1]", true, "::1", "443"},
          Case{"http://example.org/", false, "example.org", "80"}}) {
        SCOPED_TRACE(expected.Url);
        const BackendUrl url = BackendUrl::Parse(expected.Url);
        EXPECT_EQ(url.Tls, expected.Tls);
        EXPECT_EQ(url.Host, expected.Host);
        EXPECT_EQ(url.Port, expected.Port);
        const BackendUrl again = BackendUrl::Parse(url.Text());
        EXPECT_EQ(std::tie(again.Tls, again.Host, again.Port), std::tie(url.Tls, url.Host, url.Port)) << url.Text();
    }
    // An IPv6 host outside brackets cannot be told from its port.
    for (const char* refused : {"http://fd00::2:33919", "http://[::1", "http://[::1]80", "http://[]:80", "http://:80",
                                "ftp://example.org:21"})
        EXPECT_THROW(BackendUrl::Parse(refused), std::invalid_argument) << refused;
}

TEST(BackendUrlTest, ANodeOnAnIpv6AddressSaysWhereItListensAsAUrl) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    const TemporaryFolder folder;
    const std::string settingsPath = (folder.Path() / "server.json").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the node is started on it. Doubled braces come out of fmt as single ones.
    std::ofstream(settingsPath) << fmt::format(
        R"({{"Address": "::1", "Port": 0, "Threads": 2, "Config": {{"Database": "{}"}}}})", database.Connection());
    NodeProcess node(settingsPath);
    EXPECT_EQ(node.Url.Host, "::1");
    HttpClientConnection client(node.Url);
    EXPECT_EQ(client.Send("GET", std::string(Wire::NodeHealth), "", "").Status, 200);
}

} // namespace
} // namespace brackwold
