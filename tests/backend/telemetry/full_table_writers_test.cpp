// Nodes that make room in one full table at once, on a shared database: each takes from the accounts that hold the
// most, none waits for another in turn, and what each account holds stays what its rows count for.
#include "backend/store/postgres_store.h"
#include "tests/backend/support/test_stores.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;

/// The one number that the query gives, on a connection of its own.
std::int64_t Single(const std::string& connection, const std::string& sql) {
    PGconn* db = PQconnectdb(connection.c_str());
    PGresult* result = PQexec(db, sql.c_str());
    EXPECT_EQ(PQresultStatus(result), PGRES_TUPLES_OK) << PQerrorMessage(db);
    const std::int64_t value = PQntuples(result) == 1 ? std::stoll(PQgetvalue(result, 0, 0)) : -1;
    PQclear(result);
    PQfinish(db);
    return value;
}

std::vector<KeptRecord> Batch(const std::string& userId, int first, int count, std::int64_t receivedMs) {
    std::vector<KeptRecord> records;
    records.reserve(static_cast<std::size_t>(count));
    for (int i = first; i < first + count; ++i)
        records.push_back({.Environment = "production",
                           .UserId = userId,
                           .Id = fmt::format("e{}", i),
                           .Name = "wave_start",
                           .AtMs = receivedMs,
                           .ReceivedMs = receivedMs,
                           .Json = fmt::format(R"({{"platform":"analytics","params":{{"p":"{}"}}}})",
                                               std::string(static_cast<std::size_t>(200 + i % 50), 'x'))});
    return records;
}

TEST(FullTableWritersTest, NodesMakingRoomAtOnceTakeFromTheRichestAndNeverDeadlock) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    const std::string name = database.Connection().substr(database.Connection().rfind('=') + 1);
    // A deadlock would be found, and its transaction sent again, within a moment rather than a second.
    TestDatabase::Execute(database.Connection(), fmt::format("ALTER DATABASE {} SET deadlock_timeout = '20ms'", name));
    constexpr int Nodes = 4;
    constexpr int Floods = 12;
    constexpr int Batches = 25;
    constexpr int InABatch = 20;
    std::vector<std::unique_ptr<PostgresStore>> nodes;
    nodes.reserve(Nodes);
    for (int i = 0; i < Nodes; ++i)
        nodes.push_back(std::make_unique<PostgresStore>(database.Connection(), 4));
    // The player's first batch holds one event twice, as a device that sent it again after a crash would.
    std::vector<KeptRecord> history = Batch("player", 0, 46, 1);
    history.push_back(history.front());
    nodes[0]->Write([&](IStoreTransaction& t) { t.Keep(KeptKind::AnalyticsEvent, history, false); });
    for (int flood = 0; flood < Floods; ++flood)
        nodes[0]->Write([&](IStoreTransaction& t) {
            t.Keep(KeptKind::AnalyticsEvent, Batch(fmt::format("flood{}", flood), 0, 5 * InABatch, 2), false);
        });

    std::atomic<std::int64_t> dropped = 0;
    std::vector<std::thread> writers;
    writers.reserve(Floods);
    for (int flood = 0; flood < Floods; ++flood)
        writers.emplace_back([&, flood] {
            for (int batch = 0; batch < Batches; ++batch) {
                // A transaction that the database asks for again runs again: what the last run dropped counts.
                std::int64_t made = 0;
                nodes[static_cast<std::size_t>((flood + batch) % Nodes)]->Write([&](IStoreTransaction& t) {
                    made =
                        t.Keep(KeptKind::AnalyticsEvent,
                               Batch(fmt::format("flood{}", flood), (5 + batch) * InABatch, InABatch, 3 + batch), true)
                            .Dropped;
                });
                dropped += made;
            }
        });
    for (std::thread& writer : writers)
        writer.join();
    nodes.clear();

    const std::string& db = database.Connection();
    EXPECT_EQ(Single(db, "SELECT COUNT(*) FROM analytics_events WHERE user_id = 'player'"), 46)
        << "no flood took the player's history";
    EXPECT_EQ(Single(db, "SELECT COUNT(*) FROM analytics_events"), 46 + (5 + Batches) * Floods * InABatch - dropped)
        << "each dropped once";
    EXPECT_GT(dropped, Batches * Floods * InABatch * 9 / 10) << "nearly every batch found room";
    EXPECT_EQ(Single(db, "SELECT COUNT(*) FROM analytics_holdings h FULL JOIN (SELECT user_id, "
                         "SUM(octet_length(id) + octet_length(name) + octet_length(json)) AS bytes "
                         "FROM analytics_events GROUP BY user_id) e USING (user_id) "
                         "WHERE COALESCE(h.bytes, 0) <> COALESCE(e.bytes, 0)"),
              0)
        << "every holding is what its rows count for";
    // A session's counts reach the database's as it ends.
    const std::string others = fmt::format("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = '{}'", name);
    for (int wait = 0; wait < 100 && Single(*cluster, others) > 0; ++wait)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(Single(*cluster, fmt::format("SELECT deadlocks FROM pg_stat_database WHERE datname = '{}'", name)), 0);
}

} // namespace
} // namespace brackwold
