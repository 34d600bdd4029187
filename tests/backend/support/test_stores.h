#pragma once

#include "backend/store/postgres_store.h"
#include "backend/store/sqlite_store.h"
#include "base/files/memory_file_system.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

namespace brackwold {

/// A database of its own for one test, on the cluster that the test run started, dropped after the test.
class TestDatabase {
public:
    explicit TestDatabase(std::string server) : _server(std::move(server)) {
        static int count = 0;
        _name = fmt::format("store_test_{}_{}", getpid(), ++count);
        Run(fmt::format("CREATE DATABASE {}", _name));
    }
    ~TestDatabase() { Run(fmt::format("DROP DATABASE IF EXISTS {} WITH (FORCE)", _name)); }
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    std::string Connection() const { return fmt::format("{} dbname={}", _server, _name); }

    /// Runs one statement on its own connection.
    static void Execute(const std::string& connection, const std::string& sql) {
        PGconn* db = PQconnectdb(connection.c_str());
        PGresult* result = PQexec(db, sql.c_str());
        EXPECT_TRUE(PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK)
            << PQerrorMessage(db);
        PQclear(result);
        PQfinish(db);
    }

private:
    void Run(const std::string& sql) const {
        PGconn* db = PQconnectdb(_server.c_str());
        PGresult* result = PQexec(db, sql.c_str());
        EXPECT_EQ(PQresultStatus(result), PGRES_COMMAND_OK) << PQerrorMessage(db);
        PQclear(result);
        PQfinish(db);
    }

    std::string _server;
    std::string _name;
};

/// The cluster's connection string, when this run has one (ctest starts it with scripts/pg_cluster.sh).
inline std::optional<std::string> PostgresServer() {
    const char* file = std::getenv("BRACKWOLD_TEST_POSTGRES_FILE");
    if (!file)
        return std::nullopt;
    std::ifstream in(file);
    std::string line;
    if (!std::getline(in, line) || line.empty())
        return std::nullopt;
    return line;
}

/// A test's own database on the cluster that the test run started, made before the node that serves it: a base that
/// a fixture lists ahead of the node's, so that the database outlives the node. Without a cluster it holds none, nor
/// when the fixture's case runs on SQLite.
class ClusterDatabase {
protected:
    explicit ClusterDatabase(bool wanted = true) {
        if (const std::optional<std::string> cluster = PostgresServer(); cluster && wanted)
            _database.emplace(*cluster);
    }
    std::string Connection() const { return _database ? _database->Connection() : ""; }
    bool HasDatabase() const { return _database.has_value(); }

private:
    std::optional<TestDatabase> _database;
};

/// A fixture whose tests each have a database of their own on the cluster that the test run started, and are skipped
/// without one.
class PostgresTest : public testing::Test {
protected:
    void SetUp() override {
        const std::optional<std::string> cluster = PostgresServer();
        if (!cluster)
            GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
        _database.emplace(*cluster);
    }

    std::string Database() const { return _database->Connection(); }

private:
    std::optional<TestDatabase> _database;
};

/// Each store that the service runs on passes the same cases.
enum class StoreKind { Sqlite, Postgres };

inline std::string StoreName(const testing::TestParamInfo<StoreKind>& info) {
    return info.param == StoreKind::Sqlite ? "Sqlite" : "Postgres";
}

/// The store of a test's kind. A PostgreSQL test without a cluster is skipped.
class TestStores {
public:
    /// Call from SetUp, then GTEST_SKIP when it gives false.
    bool Prepare(StoreKind kind) {
        _kind = kind;
        if (kind != StoreKind::Postgres)
            return true;
        const std::optional<std::string> server = PostgresServer();
        if (!server)
            return false;
        _database.emplace(*server);
        return true;
    }

    /// The test's own PostgreSQL database.
    std::string Connection() const { return _database->Connection(); }

    std::unique_ptr<IBackendStore> Open(IFileSystem& files, const IClock& clock) {
        if (_kind == StoreKind::Postgres)
            return std::make_unique<PostgresStore>(_database->Connection(), 2);
        return std::make_unique<SqliteStore>(files, "backend.sqlite", clock);
    }

private:
    StoreKind _kind = StoreKind::Sqlite;
    std::optional<TestDatabase> _database;
};

} // namespace brackwold
