#include "backend/server/wire.h"
#include "base/log/log.h"
#include "base/records/serialization.h"
#include "base/text/url.h"
#include "tests/backend/server/test_node.h"
#include "tests/backend/support/test_stores.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

/// Every line that the service logs, from any thread.
class LogLines {
public:
    std::vector<std::string> Lines() {
        const std::scoped_lock lock(_mutex);
        return _lines;
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _lines;
    LogRedirect _redirect{[this](LogLevel, std::string_view line) {
        const std::scoped_lock lock(_mutex);
        _lines.emplace_back(line);
    }};
};

TEST(DatabaseOutageTest, AnOutageIsAnsweredUnavailableAndLoggedWhenItBeginsAndEnds) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    Node node(database.Connection(), {});
    const SignInAnswer player = node.SignIn(std::string(64, 'p'));
    const std::string save = fmt::format("{}?verb=Get&path={}", Wire::Database,
                                         EscapeUrl(fmt::format("production/cloudSave/{}/Savegame", player.UserId)));
    const std::string metaData = fmt::format("{}users-updateUserMetaData", Wire::CallPrefix);
    const std::string call = Serialize(
        BackendRequest{.Version = 1, .Environment = "production", .Platform = "editor", .Content = "{}"}, Wire::Format);
    ASSERT_EQ(node.Send("POST", metaData, player.Token, call).Status, 200);

    EXPECT_EQ(node.Send("GET", std::string(Wire::NodeReady), "").Status, 200);
    LogLines log;
    // As while the database restarts: every session ends, and no new one is let in.
    const std::string name = database.Connection().substr(database.Connection().rfind('=') + 1);
    TestDatabase::Execute(*cluster, fmt::format("ALTER DATABASE {} ALLOW_CONNECTIONS false", name));
    TestDatabase::Execute(*cluster, fmt::format("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                                "WHERE datname = '{}'",
                                                name));
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        for (const auto& [target, body] : {std::pair{save, std::string()}, std::pair{metaData, call}}) {
            const HttpReply reply = node.Send("POST", target, player.Token, body);
            EXPECT_EQ(reply.Status, 503) << reply.Body;
            EXPECT_EQ(ParseRecord<Wire::WireError>(reply.Body, Wire::Format).Status, CallableStatusCode::Unavailable);
        }
        const HttpReply reload = node.Send("POST", std::string(Wire::Reload), player.Token);
        EXPECT_TRUE(reload.Status == 200 || reload.Status == 503) << reload.Status << " " << reload.Body;
    }
    EXPECT_EQ(node.Send("GET", std::string(Wire::NodeHealth), "").Status, 200) << "the node lives";
    EXPECT_EQ(node.Send("GET", std::string(Wire::NodeReady), "").Status, 503) << "but does not serve";
    TestDatabase::Execute(*cluster, fmt::format("ALTER DATABASE {} ALLOW_CONNECTIONS true", name));
    EXPECT_EQ(node.Send("POST", metaData, player.Token, call).Status, 200);
    EXPECT_EQ(node.Send("POST", save, player.Token).Status, 200);

    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(node.Send("GET", std::string(Wire::NodeReady), "").Status, 200);
    const std::string metrics = node.Send("GET", std::string(Wire::NodeMetrics), "").Body;
    for (const char* line :
         {"brackwold_calls_total{function=\"users-updateUserMetaData\",status=\"503\"} 10\n",
          "brackwold_calls_total{function=\"users-updateUserMetaData\",status=\"200\"} 2\n",
          "brackwold_calls_total{function=\"database-Get\",status=\"503\"} 10\n",
          "brackwold_call_seconds_count{function=\"database-Get\"} 11\n", "brackwold_database_outages_total 1\n",
          "brackwold_database_up 1\n", "brackwold_connections 1\n"})
        EXPECT_NE(metrics.find(line), std::string::npos) << line << " in\n" << metrics;

    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u) << fmt::format("{}", fmt::join(lines, "\n"));
    EXPECT_NE(lines[0].find("lost its database"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("reaches its database again"), std::string::npos) << lines[1];
}

} // namespace
} // namespace brackwold
