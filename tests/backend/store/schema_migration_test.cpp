/*
 * Builds databases in the state of an earlier, a newer or no release, opens the backend store on
 * them, and checks the recorded version, the migration's log line and the data that came through.
 * The fixture runs each of its tests once on SQLite and once on PostgreSQL, and its own SQL goes
 * to the same database that the store opens. A test therefore prepares the database first, opens
 * the store next, and then reads through the store or asks for the version directly. The last test
 * stands apart from the fixture and starts several PostgreSQL stores on one new database at once.
 */
#include "backend/store/schema_steps.h"
#include "base/files/disk_file_system.h"
#include "base/files/temporary_folder.h"
#include "base/log/log.h"
#include "base/time/manual_clock.h"
#include "tests/backend/support/test_stores.h"

#include <algorithm>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace brackwold {
namespace {

/// A database as the first release left it: the first schema's tables, no version, and a row in each.
constexpr const char* FirstReleaseRows = R"(
INSERT INTO nodes(path, value) VALUES('production/cloudSave/u1/Savegame', '{"Metadata":{}}');
INSERT INTO documents(collection, id, json, rank, label) VALUES('production-guilds', 'g1', '{"n":1}', 5, 'Wolves');
INSERT INTO accounts(user_id, display_name, created_ms) VALUES('u1', '', 1000);
INSERT INTO credentials(hash, provider, user_id) VALUES('c-hash', 'device', 'u1');
INSERT INTO tokens(hash, user_id, created_ms) VALUES('t-hash', 'u1', 1000);
INSERT INTO jobs(name, last_run_ms) VALUES('placement', 2000);
INSERT INTO changes(what) VALUES('production-guilds/g1');
)";

/// The lines that say what a migration did, from any thread.
class MigrationLog {
public:
    // Hands over the lines and leaves the list empty, so a second call shows only what was logged
    // since the first. The migration test relies on this to tell the first opening from the
    // second.
    std::vector<std::string> Lines() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_lines, {});
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _lines;
    // Declared last, so that the mutex and the list exist before a line can reach the handler, and
    // so that it is destroyed before they are.
    LogRedirect _redirect{[this](LogLevel, std::string_view line) {
        const std::scoped_lock lock(_mutex);
        if (line.find("migrated") != std::string_view::npos)
            _lines.emplace_back(line);
    }};
};

/// Runs SQL on the test's database past the store, as an older release or an operator would.
class SchemaMigrationTest : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        if (!Stores.Prepare(GetParam()))
            GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    }

    bool OnPostgres() const { return GetParam() == StoreKind::Postgres; }
    std::span<const SchemaStep> Steps() const { return OnPostgres() ? PostgresSchemaSteps() : SqliteSchemaSteps(); }
    // Taking the count as the version holds only while the steps are numbered from 1 without a
    // gap.
    int Latest() const { return static_cast<int>(Steps().size()); }

    // On SQLite this opens a connection of its own to the file, which sqlite3_open creates if
    // there is none, so a test can lay down tables before a store has ever been opened. Several
    // statements may come in one string.
    void Execute(const std::string& sql) {
        if (OnPostgres()) {
            TestDatabase::Execute(Stores.Connection(), sql);
            return;
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((Folder.Path() / "backend.sqlite").c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }

    /// The version that the database records, or -1 for none.
    int StoredVersion() {
        if (OnPostgres()) {
            PGconn* db = PQconnectdb(Stores.Connection().c_str());
            PGresult* result = PQexec(db, "SELECT version FROM schema_version");
            // A database without the version table fails the query, and that failure is what gives
            // -1. The value is fetched only once the result is known to hold exactly one row.
            const int version = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1
                                    ? std::atoi(PQgetvalue(result, 0, 0))
                                    : -1;
            PQclear(result);
            PQfinish(db);
            return version;
        }
        sqlite3* db = nullptr;
        sqlite3_open((Folder.Path() / "backend.sqlite").c_str(), &db);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
        // A SQLite database has a user_version from the start, 0 until it is set, so one that
        // never recorded a version gives 0 here and not -1.
        const int version = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return version;
    }

    void SetStoredVersion(int version) {
        Execute(OnPostgres() ? fmt::format("UPDATE schema_version SET version = {}", version)
                             : fmt::format("PRAGMA user_version = {}", version));
    }

    std::unique_ptr<IBackendStore> Open() { return Stores.Open(Disk, Clock); }

    ManualClock Clock;
    TemporaryFolder Folder;
    // Built from the folder's path, so the folder must stay declared above it.
    DiskFileSystem Disk{Folder.Path()};
    TestStores Stores;
    MigrationLog Migrations;
};

TEST_P(SchemaMigrationTest, AFirstReleasesDatabaseIsMigratedWithItsData) {
    Execute(std::string(Steps().front().Statements));
    Execute(FirstReleaseRows);
    ASSERT_EQ(StoredVersion(), OnPostgres() ? -1 : 0) << "the first release kept no version";

    auto store = Open();
    EXPECT_EQ(StoredVersion(), Latest());
    const std::vector<std::string> said = Migrations.Lines();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_THAT(said[0], testing::MatchesRegex(fmt::format("The backend store migrated its (SQLite|PostgreSQL) "
                                                           "schema from version 1 to {} in [0-9.]+ s",
                                                           Latest())));
    store->Read([](IStoreTransaction& t) {
        EXPECT_EQ(t.Node("production/cloudSave/u1/Savegame"), R"({"Metadata":{}})");
        EXPECT_EQ(t.Document("production-guilds", "g1"), R"({"n":1})");
        EXPECT_EQ(t.DocumentsByLabel("production-guilds", "Wol", 5).size(), 1u);
        ASSERT_TRUE(t.Account("u1"));
        EXPECT_EQ(t.Credential("c-hash")->UserId, "u1");
        EXPECT_EQ(t.TokenOwner("t-hash"), "u1");
        EXPECT_EQ(t.JobRun("placement"), 2000);
    });
    // The feed of the first schema had no transaction ids; reading and adding to it now needs the later steps.
    std::int64_t cursor = 0;
    // The same cursor goes into both calls. The second returns just the change written in between,
    // which shows that the first moved it past the migrated one.
    EXPECT_EQ(store->Changes(cursor), std::vector<std::string>{"production-guilds/g1"});
    store->Write([](IStoreTransaction& t) {
        t.SetNode("production/cloudSave/u2/Savegame", R"({"Metadata":{}})");
        t.AddToken("t2-hash", "u1", 3000);
        t.Changed("production/cloudSave/u2/Savegame");
    });
    EXPECT_EQ(store->Changes(cursor), std::vector<std::string>{"production/cloudSave/u2/Savegame"});
    // The user holds two tokens, made at 1000 and 3000. Keeping one removes the migrated token,
    // and the newer is looked up again after reopening.
    store->Write([](IStoreTransaction& t) { EXPECT_EQ(t.RemoveTokensBeyond("u1", 1), 1) << "the older token goes"; });

    store.reset();
    Open()->Read([](IStoreTransaction& t) { EXPECT_EQ(t.TokenOwner("t2-hash"), "u1"); });
    EXPECT_EQ(StoredVersion(), Latest()) << "opened again, nothing is run twice";
    EXPECT_TRUE(Migrations.Lines().empty()) << "nor said";
}

// The telemetry of a release before the senders' holdings counts for its senders: a full table makes room from the
// one that held the most before, not from the oldest of all.
TEST_P(SchemaMigrationTest, TheTelemetryOfAnEarlierReleaseCountsForItsSenders) {
    // Found by its SQL rather than by a fixed number, as the two databases have their own lists of
    // steps.
    const auto holdings = std::ranges::find_if(Steps(), [](const SchemaStep& step) {
        return step.Statements.find("CREATE TABLE analytics_holdings") != std::string_view::npos;
    });
    ASSERT_NE(holdings, Steps().end());
    for (auto step = Steps().begin(); step != holdings; ++step)
        Execute(std::string(step->Statements));
    // Steps run by hand record no version, so it is written here. Were the holdings step number 5,
    // the database would say 4, and opening it would run step 5 and those after it.
    Execute(OnPostgres() ? fmt::format("CREATE TABLE schema_version(single BOOLEAN PRIMARY KEY DEFAULT TRUE "
                                       "CHECK(single), version INTEGER NOT NULL); INSERT INTO schema_version "
                                       "VALUES(TRUE, {})",
                                       holdings->Version - 1)
                         : fmt::format("PRAGMA user_version = {}", holdings->Version - 1));
    Execute(R"(INSERT INTO analytics_events(environment, user_id, id, name, at_ms, received_ms, json) VALUES
        ('production', 'player', 'p1', 'wave_start', 1, 1, '{}'),
        ('production', 'flood', 'f1', 'wave_start', 2, 2, '{"p":"many bytes"}'),
        ('production', 'flood', 'f2', 'wave_start', 3, 3, '{"p":"many bytes"}'),
        ('production', 'flood', 'f3', 'wave_start', 4, 4, '{"p":"many bytes"}');)");

    auto store = Open();
    EXPECT_EQ(StoredVersion(), Latest());
    const std::vector<KeptRecord> next = {{.Environment = "production", .UserId = "new", .Id = "n1", .Name = "n"},
                                          {.Environment = "production", .UserId = "new", .Id = "n2", .Name = "n"}};
    // Two records come in and two must go. The flood sender holds three, so its oldest, f1 and f2,
    // are dropped and f3 stays. Dropping the oldest of all would have taken p1 and f1 instead.
    store->Write([&](IStoreTransaction& t) { EXPECT_EQ(t.Keep(KeptKind::AnalyticsEvent, next, true).Dropped, 2); });
    std::vector<std::string> ids;
    store->Read([&](IStoreTransaction& t) {
        for (const KeptRecord& record : t.Kept(KeptKind::AnalyticsEvent, "production", 0, 10, ""))
            ids.push_back(record.Id);
    });
    EXPECT_THAT(ids, testing::UnorderedElementsAre("p1", "f3", "n1", "n2"));
}

TEST_P(SchemaMigrationTest, ADatabaseOfANewerReleaseIsRefusedAndLeftAsItIs) {
    Open()->Write([](IStoreTransaction& t) { t.SetNode("kept", "1"); });
    SetStoredVersion(Latest() + 1);

    const std::string expected = fmt::format("schema version {}, newer than this release's {}", Latest() + 1, Latest());
    // The refusal may come from opening or from the first use, so both stand inside the try.
    try {
        auto store = Open();
        // SQLite keeps the game going without its service, and says so at each use.
        store->Read([](IStoreTransaction&) {});
        ADD_FAILURE() << "a newer database was opened";
    } catch (const StoreUnavailable& error) {
        EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
    EXPECT_EQ(StoredVersion(), Latest() + 1);
    EXPECT_FALSE(Disk.Exists("unreadable")) << "a newer database is no damaged one";
    // With the version put back the store opens again, and the node written before shows that the
    // refusal cost no data.
    SetStoredVersion(Latest());
    Open()->Read([](IStoreTransaction& t) { EXPECT_EQ(t.Node("kept"), "1"); });
}

INSTANTIATE_TEST_SUITE_P(Stores, SchemaMigrationTest, testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         StoreName);

TEST(PostgresMigrationTest, NodesStartingAtOnceMigrateOnceAndAllServe) {
    const std::optional<std::string> server = PostgresServer();
    if (!server)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    TestDatabase database(*server);
    MigrationLog migrations;
    std::vector<std::future<std::unique_ptr<PostgresStore>>> starting;
    starting.reserve(6);
    for (int i = 0; i < 6; ++i)
        starting.push_back(
            std::async(std::launch::async, [&] { return std::make_unique<PostgresStore>(database.Connection(), 1); }));
    std::vector<std::unique_ptr<PostgresStore>> nodes;
    nodes.reserve(starting.size());
    for (auto& node : starting)
        nodes.push_back(node.get());
    nodes.front()->Write([](IStoreTransaction& t) { t.SetNode("a", "1"); });
    for (auto& node : nodes)
        node->Read([](IStoreTransaction& t) { EXPECT_EQ(t.Node("a"), "1"); });
    const std::vector<std::string> said = migrations.Lines();
    ASSERT_EQ(said.size(), 1u) << "the one node that migrated says so";
    // An empty database counts as version 0, while one with the first release's tables and no
    // version counts as 1, as the first test expects.
    EXPECT_THAT(said[0], testing::HasSubstr("from version 0 (a new database) to"));
}

} // namespace
} // namespace brackwold
