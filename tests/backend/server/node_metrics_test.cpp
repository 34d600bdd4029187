#include "backend/server/wire.h"
#include "backend/store/schema_steps.h"
#include "tests/backend/server/test_node.h"
#include "tests/backend/support/test_stores.h"

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <libpq-fe.h>

namespace brackwold {
namespace {

/// The value of one series at /metrics, labels included in its name; NaN when the node does not give it.
double Series(Node& node, std::string_view name) {
    std::istringstream lines(node.Send("GET", std::string(Wire::NodeMetrics), "").Body);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ' ')
            return std::stod(line.substr(name.size() + 1));
    return std::nan("");
}

double UnixSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// What an operator reads of a node beside its counts: its release, its schema, when it started, the database
// connections it holds, and how far its listeners trail the change feed, which grows while the database is away.
TEST(NodeMetricsTest, ANodeTellsItsReleaseSchemaStartPoolAndListenersLag) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    const double before = UnixSeconds();
    Node node(database.Connection(), {});

    const std::string metrics = node.Send("GET", std::string(Wire::NodeMetrics), "").Body;
    EXPECT_THAT(metrics,
                testing::ContainsRegex("\nbrackwold_build_info\\{version=\"[0-9]+\\.[0-9]+\\.[0-9]+\"\\} 1\n"));
    EXPECT_EQ(Series(node, "brackwold_schema_version"), static_cast<double>(PostgresSchemaSteps().size()));
    EXPECT_GE(Series(node, "brackwold_start_time_seconds"), std::floor(before));
    EXPECT_LE(Series(node, "brackwold_start_time_seconds"), UnixSeconds());
    // A connection for each thread that serves calls and for the node's own work besides, none held between calls.
    EXPECT_EQ(Series(node, "brackwold_database_connections{state=\"in_use\"}"), 0);
    EXPECT_GT(Series(node, "brackwold_database_connections{state=\"idle\"}"), node.Settings.Threads);
    EXPECT_LT(Series(node, "brackwold_listeners_lag_seconds"), 1);

    // As while the database restarts: every session ends, and no new one is let in, so no poll goes through.
    const std::string name = database.Connection().substr(database.Connection().rfind('=') + 1);
    TestDatabase::Execute(*cluster, fmt::format("ALTER DATABASE {} ALLOW_CONNECTIONS false", name));
    TestDatabase::Execute(*cluster, fmt::format("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                                "WHERE datname = '{}'",
                                                name));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_GT(Series(node, "brackwold_listeners_lag_seconds"), 1);
    TestDatabase::Execute(*cluster, fmt::format("ALTER DATABASE {} ALLOW_CONNECTIONS true", name));
    for (int i = 0; i < 100 && !(Series(node, "brackwold_listeners_lag_seconds") < 1); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_LT(Series(node, "brackwold_listeners_lag_seconds"), 1) << "the listeners catch up once it is back";

    // Its connections are those that hold a session with the database, as the database counts them, not the pool's
    // places: after the outage, only those that were used since connected again. The first notice after it, if any,
    // finds its connection gone, and the next makes a new one.
    const auto held = [&] {
        PGconn* db = PQconnectdb(cluster->c_str());
        PGresult* result =
            PQexec(db, fmt::format("SELECT count(*) FROM pg_stat_activity WHERE datname = '{}'", name).c_str());
        const double count = PQntuples(result) == 1 ? std::stod(PQgetvalue(result, 0, 0)) : -1;
        PQclear(result);
        PQfinish(db);
        return count;
    };
    const auto counted = [&] {
        return Series(node, "brackwold_database_connections{state=\"in_use\"}") +
               Series(node, "brackwold_database_connections{state=\"idle\"}") +
               Series(node, "brackwold_database_connections{state=\"channel\"}");
    };
    for (int i = 0; i < 50 && counted() != held(); ++i) {
        node.SignIn(std::string(64, static_cast<char>('a' + i % 26)));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(counted(), held());
    EXPECT_LT(Series(node, "brackwold_database_connections{state=\"idle\"}"), node.Settings.Threads);
}

} // namespace
} // namespace brackwold
