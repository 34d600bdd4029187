/*
 * Checks that ForceCheckpoint makes the PostgreSQL server perform a checkpoint, judged by the
 * server's own count before and after, and that it throws with a telling message when the server
 * cannot be reached.
 */
#include "backend/server/bench_checkpoint.h"
#include "tests/backend/support/test_stores.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace brackwold {
namespace {

using testing::HasSubstr;

long long CheckpointsAsked(const std::string& server) {
    PGconn* db = PQconnectdb(server.c_str());
    PGresult* result = PQexec(db, "SELECT checkpoints_req FROM pg_stat_bgwriter");
    // A failed connection or query ends here as -1. The value is read before PQclear, which frees
    // the memory it points into.
    const long long asked = PQresultStatus(result) == PGRES_TUPLES_OK ? std::stoll(PQgetvalue(result, 0, 0)) : -1;
    PQclear(result);
    PQfinish(db);
    return asked;
}

TEST(BenchCheckpointTest, TheDatabaseWritesACheckpointBeforeThePhaseBegins) {
    const std::optional<std::string> server = PostgresServer();
    if (!server)
        GTEST_SKIP() << "no PostgreSQL cluster";
    const long long before = CheckpointsAsked(*server);
    ForceCheckpoint(*server);
    // Greater and not exactly one more, as the count is the whole cluster's and others may request
    // checkpoints too.
    EXPECT_GT(CheckpointsAsked(*server), before);
}

TEST(BenchCheckpointTest, ADatabaseOutOfReachStopsTheBenchWithItsReason) {
    // A phase measured without its checkpoint would be taken for one that had it.
    try {
        // To libpq a host that starts with a slash is a Unix socket folder, so this fails without
        // any network.
        ForceCheckpoint("host=/nonexistent-folder port=5432 user=nobody dbname=postgres connect_timeout=2");
        FAIL() << "no checkpoint was written, and nothing said so";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("--checkpoint: "));
        EXPECT_THAT(error.what(), HasSubstr("/nonexistent-folder"));
    }
}

} // namespace
} // namespace brackwold
