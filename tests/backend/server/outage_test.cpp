#include "backend/server/wire.h"
#include "backend/store/postgres_store.h"
#include "base/files/temporary_folder.h"
#include "base/log/log.h"
#include "base/records/serialization.h"
#include "base/text/url.h"
#include "tests/backend/server/test_node.h"
#include "tests/backend/support/test_stores.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace brackwold {
namespace {

/// Every line that the service logs, from any thread, marked by its level as the node's log marks it.
class LogLines {
public:
    std::vector<std::string> Lines() {
        const std::scoped_lock lock(_mutex);
        return _lines;
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _lines;
    LogRedirect _redirect{[this](LogLevel level, std::string_view line) {
        const std::scoped_lock lock(_mutex);
        _lines.push_back(fmt::format("{}{}", level == LogLevel::Info ? "" : "warning or error: ", line));
    }};
};

/// An outage that ends once the node has held its database for a tenth of the time that a node waits, which the
/// tests' pauses outlast.
constexpr OutageTimes Brief{.Held = std::chrono::milliseconds(500)};

/// As the database server answers when its disk is full, for the values' table alone.
constexpr const char* NoRoomForValues = R"(
    CREATE FUNCTION no_room() RETURNS trigger LANGUAGE plpgsql AS $$
    BEGIN RAISE EXCEPTION 'could not extend file: No space left on device' USING ERRCODE = 'disk_full'; END $$;
    CREATE TRIGGER no_room BEFORE INSERT OR UPDATE ON nodes FOR EACH ROW EXECUTE FUNCTION no_room();)";

TEST(DatabaseOutageTest, AnOutageIsAnsweredUnavailableAndLoggedWhenItBeginsAndEnds) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    Node node(database.Connection(), {}, Brief);
    const SignInAnswer player = node.SignIn(std::string(64, 'p'));
    const std::string save = fmt::format("{}?verb=Get&path={}", Wire::Database,
                                         EscapeUrl(fmt::format("production/cloudSave/{}/Savegame", player.UserId)));
    const std::string metaData = fmt::format("{}users-updateUserMetaData", Wire::CallPrefix);
    const std::string call = Serialize(
        BackendRequest{.Version = 1, .Environment = "production", .Platform = "editor", .Content = "{}"}, Wire::Format);
    ASSERT_EQ(node.Send("POST", metaData, player.Token, call).Status, 200);

    EXPECT_EQ(node.Send("GET", std::string(Wire::NodeReady), "").Status, 200);
    LogLines log;
    // As while the database restarts: every session ends, and no new one is let in.
    const std::string name = database.Connection().substr(database.Connection().rfind('=') + 1);
    TestDatabase::Execute(*cluster, fmt::format("ALTER DATABASE {} ALLOW_CONNECTIONS false", name));
    TestDatabase::Execute(*cluster, fmt::format("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                                "WHERE datname = '{}'",
                                                name));
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        for (const auto& [target, body] : {std::pair{save, std::string()}, std::pair{metaData, call}}) {
            const HttpReply reply = node.Send("POST", target, player.Token, body);
            EXPECT_EQ(reply.Status, 503) << reply.Body;
            EXPECT_EQ(ParseRecord<Wire::WireError>(reply.Body, Wire::Format).Status, CallableStatusCode::Unavailable);
        }
        const HttpReply reload = node.Send("POST", std::string(Wire::Reload), player.Token);
        EXPECT_TRUE(reload.Status == 200 || reload.Status == 503) << reload.Status << " " << reload.Body;
    }
    EXPECT_EQ(node.Send("GET", std::string(Wire::NodeHealth), "").Status, 200) << "the node lives";
    EXPECT_EQ(node.Send("GET", std::string(Wire::NodeReady), "").Status, 503) << "but does not serve";
    TestDatabase::Execute(*cluster, fmt::format("ALTER DATABASE {} ALLOW_CONNECTIONS true", name));
    EXPECT_EQ(node.Send("POST", metaData, player.Token, call).Status, 200);
    EXPECT_EQ(node.Send("POST", save, player.Token).Status, 200);

    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(node.Send("GET", std::string(Wire::NodeReady), "").Status, 200);
    const std::string metrics = node.Send("GET", std::string(Wire::NodeMetrics), "").Body;
    for (const char* line :
         {"brackwold_calls_total{function=\"users-updateUserMetaData\",status=\"503\"} 10\n",
          "brackwold_calls_total{function=\"users-updateUserMetaData\",status=\"200\"} 2\n",
          "brackwold_calls_total{function=\"database-Get\",status=\"503\"} 10\n",
          "brackwold_call_seconds_count{function=\"database-Get\"} 11\n", "brackwold_database_outages_total 1\n",
          "brackwold_database_up 1\n", "brackwold_connections 1\n"})
        EXPECT_NE(metrics.find(line), std::string::npos) << line << " in\n" << metrics;

    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u) << fmt::format("{}", fmt::join(lines, "\n"));
    EXPECT_NE(lines[0].find("lost its database"), std::string::npos) << lines[0];
    // An outage is a warning; its end is good news, which an operator's alert on warnings should not hear.
    EXPECT_TRUE(lines[0].starts_with("warning")) << lines[0];
    EXPECT_FALSE(lines[0].ends_with(' ')) << "libpq's closing line break: '" << lines[0] << "'";
    EXPECT_EQ(lines[1].find("The backend store reaches its database again"), 0u) << lines[1];
}

// A database server whose disk is full refuses the writes that need more room while it still answers reads, and the
// writes that find room in pages it holds already: the node answers the refused writes Unavailable and tells of it once
// as it begins, as for a restart, not as a fault of each call, nor again after each write that went through between.
TEST(DatabaseOutageTest, ADatabaseWithoutRoomToWriteIsAnOutageAndNotAFault) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    Node node(database.Connection(), {});
    const SignInAnswer player = node.SignIn(std::string(64, 'p'));
    const std::string target = fmt::format("{}?verb=Set&path={}", Wire::Database,
                                           EscapeUrl(fmt::format("production/cloudSave/{}/Savegame", player.UserId)));
    const auto saved = [](int number) {
        return fmt::format(R"({{"Metadata":{{}},"SavegameJsonString":"{}"}})", number);
    };
    const std::string metaData = fmt::format("{}users-updateUserMetaData", Wire::CallPrefix);
    const std::string call = Serialize(
        BackendRequest{.Version = 1, .Environment = "production", .Platform = "editor", .Content = "{}"}, Wire::Format);
    ASSERT_EQ(node.Send("POST", target, player.Token, saved(0)).Status, 200);

    LogLines log;
    // As the database server answers when its disk is full: the saves need new pages, the profile's write does not.
    TestDatabase::Execute(database.Connection(), NoRoomForValues);
    for (int i = 1; i <= 3; ++i) {
        const HttpReply reply = node.Send("POST", target, player.Token, saved(i));
        EXPECT_EQ(reply.Status, 503) << reply.Body;
        const HttpReply read = node.Send("POST", std::string(Wire::Reload), player.Token);
        EXPECT_EQ(read.Status, 200) << "reads go on: " << read.Body;
        EXPECT_EQ(node.Send("POST", metaData, player.Token, call).Status, 200) << "a write that finds room";
    }
    EXPECT_EQ(node.Send("GET", std::string(Wire::NodeReady), "").Status, 503) << "a node that cannot write";
    TestDatabase::Execute(database.Connection(), "DROP TRIGGER no_room ON nodes");
    EXPECT_EQ(node.Send("POST", target, player.Token, saved(4)).Status, 200);

    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u) << fmt::format("{}", fmt::join(lines, "\n"));
    EXPECT_NE(lines[0].find("No space left on device"), std::string::npos) << lines[0];
}

// Such a spell ends only with a write that goes through, and a node that a load balancer keeps out while /ready says
// 503 gets no game's call that would write: it finds its way back by itself once there is room, with no call at all.
TEST(DatabaseOutageTest, ANodeWithoutRoomToWriteIsReadyAgainOnceThereIsRoomWithNoCall) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    constexpr std::chrono::milliseconds quiet(500);
    Node node(database.Connection(), {}, {.RoomQuiet = quiet, .Held = quiet});
    const SignInAnswer player = node.SignIn(std::string(64, 'p'));
    const std::string target = fmt::format("{}?verb=Set&path={}", Wire::Database,
                                           EscapeUrl(fmt::format("production/cloudSave/{}/Savegame", player.UserId)));
    const std::string save = R"({"Metadata":{},"SavegameJsonString":"1"})";
    ASSERT_EQ(node.Send("POST", target, player.Token, save).Status, 200);
    const auto ready = [&] { return node.Send("GET", std::string(Wire::NodeReady), "").Status; };

    // No room for anything, the node's own writes included.
    TestDatabase::Execute(database.Connection(), NoRoomForValues);
    TestDatabase::Execute(
        database.Connection(),
        "CREATE TRIGGER no_room BEFORE INSERT OR UPDATE ON jobs FOR EACH ROW EXECUTE FUNCTION no_room()");
    EXPECT_EQ(node.Send("POST", target, player.Token, save).Status, 503);
    const auto full = std::chrono::steady_clock::now() + 3 * quiet;
    while (std::chrono::steady_clock::now() < full) {
        EXPECT_EQ(ready(), 503) << "a node that cannot write";
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    TestDatabase::Execute(database.Connection(), "DROP TRIGGER no_room ON nodes");
    TestDatabase::Execute(database.Connection(), "DROP TRIGGER no_room ON jobs");
    const auto deadline = std::chrono::steady_clock::now() + quiet + std::chrono::seconds(5);
    while (ready() != 200 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(ready(), 200) << "ready again, though nothing called";
    const std::string metrics = node.Send("GET", std::string(Wire::NodeMetrics), "").Body;
    for (const char* line : {"brackwold_database_outages_total 1\n", "brackwold_database_up 1\n"})
        EXPECT_NE(metrics.find(line), std::string::npos) << line << " in\n" << metrics;
}

// Such a spell ends at the first write that goes through once none was refused for a while: so soon after a
// refusal, one that went through may only have found room in a page.
TEST(DatabaseOutageTest, AWantOfRoomEndsOnceNoWriteWasRefusedForAWhile) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    constexpr std::chrono::milliseconds quiet(300);
    PostgresStore store(database.Connection(), 1, {.RoomQuiet = quiet, .Held = std::chrono::milliseconds(100)});
    const auto save = [&](int number) {
        store.Write([&](IStoreTransaction& t) { t.SetNode("p/cloudSave/u1/Savegame", fmt::format("{}", number)); });
    };
    const auto putProfile = [&] {
        store.Write([](IStoreTransaction& t) { t.PutDocument("profiles", "u1", "{}", 0, ""); });
    };
    save(0);

    LogLines log;
    TestDatabase::Execute(database.Connection(), NoRoomForValues);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_THROW(save(i), StoreOutage);
        putProfile();
    }
    EXPECT_FALSE(store.Statistics().Reachable);
    TestDatabase::Execute(database.Connection(), "DROP TRIGGER no_room ON nodes");
    save(4);
    EXPECT_EQ(log.Lines().size(), 1u) << "a write just after a refusal";
    std::this_thread::sleep_for(quiet + std::chrono::milliseconds(50));
    save(5);

    EXPECT_TRUE(store.Statistics().Reachable);
    EXPECT_EQ(store.Statistics().Outages, 1);
    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u) << fmt::format("{}", fmt::join(lines, "\n"));
    EXPECT_NE(lines[0].find("No space left on device"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("reaches its database again"), std::string::npos) << lines[1];
}

/// A folder of the test's own as the working folder, where a node on SQLite keeps its file, while it lives.
class WorkingFolder {
public:
    WorkingFolder() : _was(std::filesystem::current_path()) { std::filesystem::current_path(_folder.Path()); }
    ~WorkingFolder() { std::filesystem::current_path(_was); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    TemporaryFolder _folder;
    std::filesystem::path _was;
};

// A node on SQLite whose file another process holds for writing, as a backup or the operators' tool may, answers the
// writes Unavailable meanwhile and tells of it once as it begins and once as it ends, however many calls meet it.
// Reads go on, as the file's journal lets them.
TEST(DatabaseOutageTest, ASqliteFileThatAnotherProcessHoldsIsLoggedWhenItBeginsAndEnds) {
    const WorkingFolder folder;
    Node node("", {}, Brief);
    const SignInAnswer player = node.SignIn(std::string(64, 'p'));
    const std::string save = fmt::format("production/cloudSave/{}/Savegame", player.UserId);
    const auto target = [&](const char* verb) {
        return fmt::format("{}?verb={}&path={}", Wire::Database, verb, EscapeUrl(save));
    };
    const auto saved = [](int number) {
        return fmt::format(R"({{"Metadata":{{}},"SavegameJsonString":"{}"}})", number);
    };
    ASSERT_EQ(node.Send("POST", target("Set"), player.Token, saved(0)).Status, 200);

    LogLines log;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open("backend.sqlite", &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (int i = 1; i <= 2; ++i) {
        const HttpReply reply = node.Send("POST", target("Set"), player.Token, saved(i));
        EXPECT_EQ(reply.Status, 503) << reply.Body;
        EXPECT_EQ(ParseRecord<Wire::WireError>(reply.Body, Wire::Format).Status, CallableStatusCode::Unavailable);
    }
    EXPECT_EQ(node.Send("POST", target("Get"), player.Token).Status, 200);
    EXPECT_EQ(node.Send("GET", std::string(Wire::NodeReady), "").Status, 503) << "a node that cannot write";
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(node.Send("POST", target("Set"), player.Token, saved(3)).Status, 200);

    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(node.Send("GET", std::string(Wire::NodeReady), "").Status, 200);
    const std::string metrics = node.Send("GET", std::string(Wire::NodeMetrics), "").Body;
    for (const char* line : {"brackwold_database_outages_total 1\n", "brackwold_database_up 1\n"})
        EXPECT_NE(metrics.find(line), std::string::npos) << line << " in\n" << metrics;
    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u) << fmt::format("{}", fmt::join(lines, "\n"));
    EXPECT_NE(lines[0].find("cannot use its file for now"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].find("The backend store can use its file again"), 0u) << lines[1];
}

// Another process that takes the file for writing again and again, letting the node's writes through now and then, is
// one outage of the node: told and counted once, and ended once the node has written for a while.
TEST(DatabaseOutageTest, ASqliteFileThatAnotherProcessTakesAgainAndAgainIsOneOutage) {
    const WorkingFolder folder;
    constexpr std::chrono::milliseconds held(2000);
    Node node("", {}, {.Held = held});
    const SignInAnswer player = node.SignIn(std::string(64, 'p'));
    const std::string target = fmt::format("{}?verb=Set&path={}", Wire::Database,
                                           EscapeUrl(fmt::format("production/cloudSave/{}/Savegame", player.UserId)));
    const auto save = [&](int number) {
        return node
            .Send("POST", target, player.Token, fmt::format(R"({{"Metadata":{{}},"SavegameJsonString":"{}"}})", number))
            .Status;
    };
    ASSERT_EQ(save(0), 200);

    LogLines log;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open("backend.sqlite", &other), SQLITE_OK);
    for (int takes = 1; takes <= 2; ++takes) {
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_EQ(save(takes), 503);
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        EXPECT_EQ(save(takes), 200) << "a write between the other's";
    }
    sqlite3_close(other);
    EXPECT_EQ(node.Send("GET", std::string(Wire::NodeReady), "").Status, 503) << "not yet held for a while";
    std::this_thread::sleep_for(held + std::chrono::milliseconds(100));
    EXPECT_EQ(save(3), 200);
    EXPECT_EQ(node.Send("GET", std::string(Wire::NodeReady), "").Status, 200);
    const std::string metrics = node.Send("GET", std::string(Wire::NodeMetrics), "").Body;
    EXPECT_NE(metrics.find("brackwold_database_outages_total 1\n"), std::string::npos) << metrics;
    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u) << fmt::format("{}", fmt::join(lines, "\n"));
    EXPECT_NE(lines[0].find("cannot use its file for now"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].find("The backend store can use its file again"), 0u) << lines[1];
}

} // namespace
} // namespace brackwold
