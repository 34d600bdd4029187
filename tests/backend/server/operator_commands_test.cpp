#include "backend/server/bench.h"
#include "backend/server/http_server.h"
#include "backend/server/inbox_tool.h"
#include "backend/server/server_settings.h"
#include "backend/server/telemetry_tools.h"
#include "backend/store/schema_steps.h"
#include "backend/store/sqlite_store.h"
#include "base/files/disk_file_system.h"
#include "base/files/temporary_folder.h"
#include "base/json/json.h"
#include "base/time/system_clock.h"
#include "memory_endpoint.h"
#include "tests/backend/support/test_stores.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace brackwold {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Runs one of the server's commands on these arguments, the command's name first, as main hands them on.
int Run(int (*command)(int, char**), std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size());
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    return command(static_cast<int>(pointers.size()), pointers.data());
}

/// The message of what the command threw, or "" when it threw nothing.
std::string Refusal(int (*command)(int, char**), std::vector<std::string> arguments) {
    try {
        Run(command, std::move(arguments));
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

TEST(ParsePortTest, TakesDigitsUpTo65535Alone) {
    struct Case {
        const char* Text;
        std::optional<int> Port;
    };
    for (const Case& test : std::vector<Case>{
             {"8440", 8440},
             {"0", 0},
             {"65535", 65535},
             {"65536", std::nullopt}, // once wrapped round to 0
             {"70000", std::nullopt},
             {"abc", std::nullopt}, // once read as 0, any free port
             {"80x", std::nullopt},
             {"-1", std::nullopt},
             {"+80", std::nullopt},
             {"", std::nullopt},
         }) {
        SCOPED_TRACE(test.Text);
        EXPECT_EQ(ParsePort(test.Text), test.Port);
    }
}

TEST(ServerSettingsTest, ASettingThatCannotWorkIsRefusedAtTheStartWithItsPlace) {
    const TemporaryFolder folder;
    const std::string missing = (folder.Path() / "missing").string();
    const std::string file = (folder.Path() / "server.json").string();
    struct Case {
        std::string Json;
        std::string Refusal; // empty for settings that load
    };
    for (const Case& test : std::vector<Case>{
             {fmt::format(R"({{"Port": 0, "Config": {{"BundleFolder": "{}"}}}})", folder.Path().string()), ""},
             {R"({"Threads": -3})", "Threads"}, // once taken as the default
             {fmt::format(R"({{"Certificate": "{0}.pem", "PrivateKey": "{0}.key"}})", missing),
              "Certificate: " + missing + ".pem does not open"},
             {fmt::format(R"({{"Config": {{"BundleFolder": "{}"}}}})", missing), missing + " is not a folder"},
         }) {
        SCOPED_TRACE(test.Json);
        std::ofstream(file) << test.Json;
        std::string refusal;
        try {
            LoadServerSettings(file);
        } catch (const std::exception& error) {
            refusal = error.what();
        }
        if (test.Refusal.empty())
            EXPECT_EQ(refusal, "");
        else
            EXPECT_THAT(refusal, HasSubstr(test.Refusal));
    }
}

TEST(OperatorCommandsTest, AMistypedDataFolderIsRefusedAndLeftUnmade) {
    const TemporaryFolder folder;
    const std::filesystem::path empty = folder.Path() / "empty";
    std::filesystem::create_directory(empty);
    const std::filesystem::path missing = folder.Path() / "missing";
    struct Case {
        int (*Command)(int, char**);
        std::vector<std::string> Arguments;
    };
    for (const std::filesystem::path& dir : {empty, missing})
        for (const Case& test : std::vector<Case>{
                 {RunCrashesTool, {"crashes", "--data-dir", dir.string()}},
                 {RunInboxTool, {"inbox", "list", "--data-dir", dir.string()}},
             }) {
            SCOPED_TRACE(fmt::format("{} {}", test.Arguments[0], dir.string()));
            EXPECT_THAT(Refusal(test.Command, test.Arguments), HasSubstr("holds no backend.sqlite"));
        }
    // Nor does a game's own folder hold analytics, which go to a shared server alone.
    EXPECT_THAT(Refusal(RunEventsTool, {"events", "--data-dir", empty.string()}), HasSubstr("shared server alone"));
    EXPECT_TRUE(std::filesystem::is_empty(empty));
    EXPECT_FALSE(std::filesystem::exists(missing));
}

// A tool that reads, or expires what is there, takes the database as it finds it: pointed at one that no service
// has served it says so and makes nothing (it once made the service's tables there), and one of an earlier release,
// or a damaged file, it leaves as it is.
TEST(OperatorCommandsTest, AToolThatReadsChangesNoDatabaseThatItCannotRead) {
    const TemporaryFolder folder;
    const std::vector<std::vector<std::string>> tools = {
        {"events"}, {"crashes"}, {"inbox", "list"}, {"inbox", "expire", "some-id"}};
    const auto refusals = [&](const std::vector<std::string>& where) {
        std::vector<std::string> said;
        for (std::vector<std::string> arguments : tools) {
            if (arguments[0] == "events" && where[0] == "--data-dir")
                continue; // which a game's folder never holds
            arguments.insert(arguments.end(), where.begin(), where.end());
            said.push_back(Refusal(arguments[0] == "events"    ? RunEventsTool
                                   : arguments[0] == "crashes" ? RunCrashesTool
                                                               : RunInboxTool,
                                   arguments));
        }
        return said;
    };

    // A game's own file: empty, of an earlier release, and damaged.
    const std::filesystem::path file = folder.Path() / "backend.sqlite";
    const std::vector<std::string> inFolder = {"--data-dir", folder.Path().string()};
    std::ofstream(file).flush();
    for (const std::string& said : refusals(inFolder))
        EXPECT_THAT(said, HasSubstr("holds none of the service's tables"));
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
    {
        const SystemClock clock;
        DiskFileSystem files(folder.Path());
        SqliteStore game(files, "backend.sqlite", clock);
    }
    const int earlier = static_cast<int>(SqliteSchemaSteps().size()) - 1;
    const auto version = [&](const std::string& sql) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        int stored = -1;
        const auto read = [](void* into, int, char** values, char**) {
            *static_cast<int*>(into) = std::atoi(values[0]);
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), read, &stored, nullptr), SQLITE_OK);
        sqlite3_close(db);
        return stored;
    };
    version(fmt::format("PRAGMA user_version = {}", earlier));
    for (const std::string& said : refusals(inFolder))
        EXPECT_THAT(said, HasSubstr(fmt::format("schema version {}, older than", earlier)));
    EXPECT_EQ(version("PRAGMA user_version"), earlier) << "not migrated";
    std::ofstream(file, std::ios::trunc) << std::string(8192, 'x');
    for (const std::string& said : refusals(inFolder))
        EXPECT_THAT(said, HasSubstr("not a database"));
    EXPECT_EQ(std::filesystem::file_size(file), 8192u) << "left where it is";
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "unreadable"));

    // A shared database that no node has served.
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    const std::string settings = (folder.Path() / "server.json").string();
    std::ofstream(settings) << Json{{"Config", {{"Database", database.Connection()}}}}.dump();
    for (const std::string& said : refusals({"--settings", settings}))
        EXPECT_THAT(said, HasSubstr("holds none of the service's tables"));
    PGconn* shared = PQconnectdb(database.Connection().c_str());
    PGresult* tables = PQexec(shared, "SELECT count(*) FROM pg_tables WHERE schemaname = 'public'");
    EXPECT_STREQ(PQgetvalue(tables, 0, 0), "0") << "nothing made";
    PQclear(tables);
    PQfinish(shared);
}

// Each of the inbox tool's verbs says what it did, an empty list too, which would otherwise pass for a tool that
// did nothing or read the wrong environment.
TEST(OperatorCommandsTest, TheInboxToolSaysWhatItDidAndWhenItFoundNothing) {
    const TemporaryFolder folder;
    {
        const SystemClock clock;
        DiskFileSystem files(folder.Path());
        SqliteStore game(files, "backend.sqlite", clock);
    }
    const std::string dir = folder.Path().string();
    const std::string message = (folder.Path() / "message.json").string();
    const auto later = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch() + std::chrono::hours(24))
                           .count();
    std::ofstream(message) << R"({"type":200,"headline":"Welcome","expirationTimestamp":)" << later << "}";
    struct Said {
        int Status;
        std::string Out, Err;
    };
    const auto run = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "inbox");
        arguments.insert(arguments.end(), {"--data-dir", dir});
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = brackwold::Run(RunInboxTool, std::move(arguments));
        std::string out = testing::internal::GetCapturedStdout();
        return Said{status, std::move(out), testing::internal::GetCapturedStderr()};
    };

    const Said none = run({"list"});
    EXPECT_EQ(none.Status, 0);
    EXPECT_EQ(none.Out, "");
    EXPECT_THAT(none.Err, HasSubstr("no global message lives in production"));
    EXPECT_THAT(none.Err, HasSubstr("--environment development"));
    EXPECT_THAT(run({"list", "--to", "someone"}).Err, HasSubstr("no messages for someone in production"));
    EXPECT_THAT(Refusal(RunInboxTool, {"inbox", "list", "--environment", "prod", "--data-dir", dir}),
                HasSubstr("production or development"));

    const Said posted = run({"post", message});
    ASSERT_EQ(posted.Status, 0) << posted.Err;
    const std::string id = posted.Out.substr(0, posted.Out.find('\n'));
    const Said listed = run({"list"});
    EXPECT_THAT(listed.Out, HasSubstr(id + " {"));
    EXPECT_EQ(listed.Err, "");

    const Said expired = run({"expire", id});
    EXPECT_EQ(expired.Status, 0);
    EXPECT_THAT(expired.Out, HasSubstr(id + " expired"));
    EXPECT_THAT(run({"list"}).Err, HasSubstr("no global message lives"));

    // A post that meets the database out of reach (here its file held by another writer) names the message it may
    // have written and how to post that once, as a post sent again under a new id would pay twice.
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((folder.Path() / "backend.sqlite").string().c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const Said held = run({"post", message});
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(held.Status, 1);
    const std::size_t named = held.Err.find("--id ");
    ASSERT_NE(named, std::string::npos) << held.Err;
    EXPECT_THAT(held.Err, HasSubstr("out of reach"));
    const std::string heldId = held.Err.substr(named + 5, held.Err.find_first_of(" ,", named + 5) - named - 5);
    EXPECT_EQ(run({"post", message, "--id", heldId}).Status, 0);
    EXPECT_THAT(run({"list"}).Out, HasSubstr(heldId + " {"));
}

TEST(OperatorCommandsTest, TheBenchNamesAWrongOptionAndANodeItCannotReach) {
    EXPECT_EQ(Refusal(RunBench, {"bench", "--url", "http://127.0.0.1:1", "--clients", "abc"}),
              "--clients takes a whole number from 1, not abc");
    EXPECT_EQ(Refusal(RunBench, {"bench", "--url", "http://127.0.0.1:1", "--rate", "-5"}),
              "--rate takes a whole number from 0, not -5");
    // Nothing listens on the first port of the loopback's range: the run ends with the node's address, where it once
    // ended the process from a thread of the sign-ins.
    EXPECT_THAT(Refusal(RunBench, {"bench", "--url", "http://127.0.0.1:1", "--clients", "2", "--seconds", "1"}),
                HasSubstr("http://127.0.0.1:1 did not sign the devices in"));
}

TEST(OperatorCommandsTest, ANodeOnAPortInUseSaysWhichPort) {
    MemoryEndpoint endpoint;
    ServerSettings settings;
    settings.Port = 0;
    HttpServer first(endpoint, settings);
    first.Start();
    settings.Port = first.Port();
    HttpServer second(endpoint, settings);
    try {
        second.Start();
        ADD_FAILURE() << "two nodes listen on one port";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), HasSubstr(fmt::format("cannot listen on 127.0.0.1:{}", settings.Port)));
        EXPECT_THAT(error.what(), Not(HasSubstr("bind:")));
    }
}

} // namespace
} // namespace brackwold
