// The daily retention reads what is due, not the table. The store's sessions plan each statement once, for any values;
// a cutoff that leaves a third of the table or none is one whose plan turns on its value. Measured by the rows that
// PostgreSQL's own counts say its scans read, not by time, so that a loaded machine cannot make it pass or fail.
#include "backend/store/postgres_store.h"
#include "tests/backend/support/test_stores.h"

#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;

struct TableReads {
    std::int64_t SequentialScans = 0;
    std::int64_t Rows = 0;

    bool operator==(const TableReads&) const = default;
};

TableReads ReadsOf(const std::string& connection, const char* table) {
    PGconn* db = PQconnectdb(connection.c_str());
    PGresult* result = PQexec(db, fmt::format("SELECT seq_scan, seq_tup_read + COALESCE(idx_tup_fetch, 0) FROM "
                                              "pg_stat_user_tables WHERE relname = '{}'",
                                              table)
                                      .c_str());
    EXPECT_EQ(PQresultStatus(result), PGRES_TUPLES_OK) << PQerrorMessage(db);
    TableReads reads{-1, -1};
    if (PQntuples(result) == 1)
        reads = {std::stoll(PQgetvalue(result, 0, 0)), std::stoll(PQgetvalue(result, 0, 1))};
    PQclear(result);
    PQfinish(db);
    return reads;
}

TEST(RetentionReadsTest, ARetentionWithNothingDueReadsNoneOfTheTable) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    std::make_unique<PostgresStore>(database.Connection(), 1).reset();
    // A year of events in the order they came from many devices, the oldest of them not yet due. The costs are a
    // disk's whose random reads cost eight times a sequential one, where the plan for any cutoff is to read the
    // whole table.
    constexpr int Events = 100'000;
    constexpr std::int64_t First = 1'796'904'000'000;
    TestDatabase::Execute(database.Connection(),
                          fmt::format("INSERT INTO analytics_events SELECT 'production', 'u' || (i % 1000), 'e' || i, "
                                      "'wave_start', {0} + (i * 7919) % {1}, {0} + (i * 7919) % {1}, '{{}}' "
                                      "FROM generate_series(1, {1}) i",
                                      First, Events));
    TestDatabase::Execute(database.Connection(), "ANALYZE analytics_events");
    const std::string name = database.Connection().substr(database.Connection().rfind('=') + 1);
    TestDatabase::Execute(database.Connection(), fmt::format("ALTER DATABASE {} SET random_page_cost = 8", name));

    auto store = std::make_unique<PostgresStore>(database.Connection(), 1);
    TestDatabase::Execute(database.Connection(), "SELECT pg_stat_reset()");
    std::int64_t removed = -1;
    store->Write([&](IStoreTransaction& transaction) {
        removed = transaction.RemoveKeptBefore(KeptKind::AnalyticsEvent, First - 1);
    });
    EXPECT_EQ(removed, 0);
    // A session hands its counts to the server as it ends.
    store.reset();
    TableReads reads = ReadsOf(database.Connection(), "analytics_events");
    for (int look = 0; look < 20; ++look) {
        std::this_thread::sleep_for(100ms);
        const TableReads again = ReadsOf(database.Connection(), "analytics_events");
        if (again == reads)
            break;
        reads = again;
    }
    EXPECT_EQ(reads.SequentialScans, 0);
    EXPECT_LT(reads.Rows, 10) << "of " << Events;
}

} // namespace
} // namespace brackwold
