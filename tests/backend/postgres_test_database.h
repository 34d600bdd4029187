#pragma once

#include <cstdlib>
#include <fstream>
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

    std::string Connection() const { return fmt::format("{} dbname={}", _server, _name); }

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

/// The cluster's connection string, when this run has one.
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

} // namespace brackwold
