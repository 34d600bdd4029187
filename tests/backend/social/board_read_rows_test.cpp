// A board's read costs the database the same on a board of any size: the reader's place comes from the counts of the
// board's ranks, not from a count of the rows ranked above. Measured by the rows that the database reads (on
// PostgreSQL, the server's own counts of the rows its scans returned; on SQLite, the steps of its statements), not by
// time, so that a loaded machine cannot make it pass or fail.
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/leaderboard_messages.h"
#include "backend/protocol/social_messages.h"
#include "tests/backend/support/service_on_store.h"

#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;

/// The rows that PostgreSQL's scans of the documents and the counts of ranks returned since its counts were reset.
std::int64_t RowsReadByPostgres(const std::string& connection) {
    PGconn* db = PQconnectdb(connection.c_str());
    PGresult* result =
        PQexec(db, "SELECT (SELECT COALESCE(SUM(seq_tup_read), 0) FROM pg_stat_user_tables WHERE relname "
                   "IN ('documents', 'rank_counts')) + (SELECT COALESCE(SUM(idx_tup_read), 0) FROM "
                   "pg_stat_user_indexes WHERE relname IN ('documents', 'rank_counts'))");
    EXPECT_EQ(PQresultStatus(result), PGRES_TUPLES_OK) << PQerrorMessage(db);
    const std::int64_t rows = PQntuples(result) == 1 ? std::stoll(PQgetvalue(result, 0, 0)) : -1;
    PQclear(result);
    PQfinish(db);
    return rows;
}

struct BoardReadRows : ServiceOnStore {
    std::string Call(const char* function, const std::string& content, const std::string& token) {
        return server->Call(function, Serialize(BackendRequest{1, "production", "android", content}), token);
    }

    /// What the database read for one call. A PostgreSQL session hands its counts to the server when it goes idle, at
    /// most once a second, and at once when it ends: the service's sessions end before the counts are reset and after
    /// the call, so that what is counted is the call's alone (and the same few reads of a store that opens).
    template <typename Calling>
    std::int64_t RowsRead(const Calling& call) {
        if (GetParam() == StoreKind::Sqlite) {
            const std::int64_t before = store->Statistics().StatementSteps;
            call();
            return store->Statistics().StatementSteps - before;
        }
        const auto reopen = [&] {
            server.reset();
            store.reset();
            std::this_thread::sleep_for(300ms);
            store = stores.Open(files, clock);
            server = std::make_unique<BackendServer>(clock, entropy, *store, config, &bundles);
        };
        reopen();
        TestDatabase::Execute(stores.Connection(), "SELECT pg_stat_reset()");
        call();
        reopen();
        // Until two looks agree, as the ended sessions' counts may still be on their way.
        std::int64_t rows = RowsReadByPostgres(stores.Connection());
        for (int look = 0; look < 20; ++look) {
            std::this_thread::sleep_for(100ms);
            const std::int64_t again = RowsReadByPostgres(stores.Connection());
            if (again == rows && rows > 0)
                break;
            rows = again;
        }
        return rows;
    }
};

TEST_P(BoardReadRows, AReadAtTheBottomOfABoardReadsAsManyRowsOnABoardTenTimesAsLong) {
    const char* season = "202612";
    const std::string rows = "production-leaderboards/202612-0-12/rows";
    const SignInAnswer reader = server->SignIn({"device", std::string(64, 'r')});
    Call(BackendFunctions::CreateUserFunc, Serialize(CreateUserRequest{"Reader", "1", StatsData{}, BattlePassData{}}),
         reader.Token);
    store->Write([&](IStoreTransaction& t) {
        t.PutDocument("production-leaderboards", "202612-0-12",
                      R"({"season":"202612","mode":0,"chapter":12,"createdAt":0})", 0, season);
        t.PutDocument(rows, reader.UserId, R"({"highscore":0,"name":"Reader","picture":"1"})", 0, "");
    });
    const std::string read = Serialize(RetrieveLeaderboardRequest{season, 12, 0, false, 200});
    std::vector<std::int64_t> rowsRead;
    int seeded = 0;
    for (const int size : {1000, 10000}) {
        for (; seeded < size; seeded += 500)
            store->Write([&](IStoreTransaction& t) {
                for (int i = seeded; i < seeded + 500; ++i)
                    t.PutDocument(rows, fmt::format("filler-{}", i),
                                  fmt::format(R"({{"highscore":{0},"name":"Filler {0}","picture":"1"}})", i + 1), i + 1,
                                  "");
            });
        if (GetParam() == StoreKind::Postgres)
            TestDatabase::Execute(stores.Connection(), "VACUUM ANALYZE");
        std::string answer;
        rowsRead.push_back(
            RowsRead([&] { answer = Call(BackendFunctions::RetrieveLeaderboardFunc, read, reader.Token); }));
        ASSERT_GT(answer.size(), 1000u) << "a board's top, compressed: " << answer;
    }
    ASSERT_GT(rowsRead[0], 0) << "the database's counts were read";
    // The top 200 and the reader's row, and a few hundred counts at most, on either board; a count of the rows above
    // would read 9,000 more on the longer one.
    EXPECT_LT(rowsRead[1], rowsRead[0] + 1000) << "on 1,000 rows " << rowsRead[0] << ", on 10,000 " << rowsRead[1];
}

INSTANTIATE_TEST_SUITE_P(Stores, BoardReadRows, testing::Values(StoreKind::Sqlite, StoreKind::Postgres), StoreName);

} // namespace
} // namespace brackwold
