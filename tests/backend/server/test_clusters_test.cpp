#include "tests/backend/server/node_process.h"
#include "tests/backend/support/test_stores.h"

#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace brackwold {
namespace {

/// What a cluster's log takes on the disk now, and the most that it grows to between checkpoints.
struct LogBytes {
    std::int64_t Now = 0;
    std::int64_t Most = 0;
};

LogBytes LogOf(const std::string& connection) {
    PGconn* db = PQconnectdb(connection.c_str());
    PGresult* result =
        PQexec(db, "SELECT (SELECT COALESCE(SUM(size), 0) FROM pg_ls_waldir()), "
                   "(SELECT setting::bigint * 1024 * 1024 FROM pg_settings WHERE name = 'max_wal_size')");
    LogBytes log;
    if (PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1) {
        log.Now = std::stoll(PQgetvalue(result, 0, 0));
        log.Most = std::stoll(PQgetvalue(result, 0, 1));
    } else {
        ADD_FAILURE() << PQerrorMessage(db);
    }
    PQclear(result);
    PQfinish(db);
    return log;
}

// CI's disk is shared, and several of the tests' clusters run at once: each takes a small log, the one that CTest
// starts for the store's tests as much as a test's own with the shared server's settings, whose log is made whole at
// its start.
TEST(TestClustersTest, EveryClusterThatTheTestsMakeTakesASmallLog) {
    constexpr std::int64_t Small = 256LL << 20;
    const auto check = [&](const char* name, const std::string& connection) {
        SCOPED_TRACE(name);
        const LogBytes log = LogOf(connection);
        EXPECT_LE(log.Now, Small);
        EXPECT_LE(log.Most, Small);
    };
    if (const std::optional<std::string> shared = PostgresServer())
        check("the cluster of the store's tests", *shared);
    for (const auto kind : {PrivateCluster::Kind::Server, PrivateCluster::Kind::Plain}) {
        const PrivateCluster cluster(kind);
        check(kind == PrivateCluster::Kind::Server ? "a test's own, as a server's" : "a test's own, plain",
              cluster.Connection);
    }
}

} // namespace
} // namespace brackwold
