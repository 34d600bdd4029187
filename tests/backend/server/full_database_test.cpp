#include "backend/server/http_client.h"
#include "backend/server/server_endpoint.h"
#include "backend/server/wire.h"
#include "base/files/temporary_folder.h"
#include "base/records/serialization.h"
#include "base/text/url.h"
#include "base/time/system_clock.h"
#include "tests/backend/server/node_process.h"
#include "tests/backend/support/test_stores.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;

/// Connections of another program that take what the database has to spare, as other nodes would.
class Fillers {
public:
    explicit Fillers(std::string connection) : _connection(std::move(connection) + " application_name=filler") {}
    ~Fillers() { Release(_held.size()); }
    Fillers(const Fillers&) = delete;
    Fillers& operator=(const Fillers&) = delete;

    /// Connects until the database refuses, and for a while after, as the slots of ended sessions come free only as
    /// their processes end.
    void Fill(std::chrono::milliseconds settle = 0ms) {
        const auto until = std::chrono::steady_clock::now() + settle;
        do {
            for (;;) {
                PGconn* db = PQconnectStart(_connection.c_str());
                // Written in full, the refusal carries its code, whatever the language of the database's messages.
                PQsetErrorVerbosity(db, PQERRORS_VERBOSE);
                for (PostgresPollingStatusType status = PGRES_POLLING_WRITING;
                     status != PGRES_POLLING_OK && status != PGRES_POLLING_FAILED;)
                    status = PQconnectPoll(db);
                if (PQstatus(db) != CONNECTION_OK) {
                    EXPECT_NE(std::string(PQerrorMessage(db)).find(":  53300: "), std::string::npos)
                        << PQerrorMessage(db);
                    PQfinish(db);
                    break;
                }
                _held.push_back(db);
            }
            std::this_thread::sleep_for(20ms);
        } while (std::chrono::steady_clock::now() < until);
    }

    void Release(std::size_t count) {
        for (; count > 0 && !_held.empty(); --count) {
            PQfinish(_held.back());
            _held.pop_back();
        }
    }

    /// Ends every session of the database but these, as a restart of the database would, and takes their places,
    /// until none of the others' is left: some are quick to connect again.
    void TakeTheOthersPlaces() {
        ASSERT_FALSE(_held.empty());
        for (int attempt = 0; attempt < 50; ++attempt) {
            PGresult* result = PQexec(_held.front(), "SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                                     "WHERE backend_type = 'client backend' "
                                                     "AND application_name <> 'filler'");
            EXPECT_EQ(PQresultStatus(result), PGRES_TUPLES_OK) << PQerrorMessage(_held.front());
            const int ended = PQntuples(result);
            PQclear(result);
            if (ended == 0)
                return;
            Fill(200ms);
        }
        ADD_FAILURE() << "the others' sessions came back every time";
    }

    /// Ends the node's pooled sessions but the `kept` that have been idle longest, so that those that served last are
    /// gone, and takes their places.
    void EndTheNodesSessionsBut(int kept) {
        ASSERT_FALSE(_held.empty());
        const std::string ending = fmt::format(
            "SELECT pg_terminate_backend(pid) FROM (SELECT pid FROM pg_stat_activity "
            "WHERE backend_type = 'client backend' AND application_name <> 'filler' AND state = 'idle' "
            "AND query NOT LIKE 'LISTEN%' AND query NOT LIKE 'NOTIFY%' ORDER BY state_change OFFSET {}) AS ended",
            kept);
        PGresult* result = PQexec(_held.front(), ending.c_str());
        EXPECT_EQ(PQresultStatus(result), PGRES_TUPLES_OK) << PQerrorMessage(_held.front());
        EXPECT_GT(PQntuples(result), 0);
        PQclear(result);
        Fill(200ms);
    }

private:
    std::string _connection;
    std::vector<PGconn*> _held;
};

/// The database's messages in German, for the sessions that it begins once Apply has run: the cluster's locale is made
/// in a folder of the test's own, which the cluster finds once it starts after this, as the machine may have none but
/// C.
class GermanMessages {
public:
    GermanMessages() {
        std::filesystem::permissions(_folder.Path(), std::filesystem::perms::owner_all |
                                                         std::filesystem::perms::group_exec |
                                                         std::filesystem::perms::others_exec);
        const std::string made = fmt::format("localedef -i de_DE -f UTF-8 {}/de_DE.UTF-8", _folder.Path().string());
        EXPECT_EQ(std::system(made.c_str()), 0) << made;
        setenv("LOCPATH", _folder.Path().c_str(), 1);
    }
    ~GermanMessages() { unsetenv("LOCPATH"); }
    GermanMessages(const GermanMessages&) = delete;
    GermanMessages& operator=(const GermanMessages&) = delete;

    static void Apply(const std::string& connection) {
        PGconn* db = PQconnectdb(connection.c_str());
        for (const char* command : {"ALTER SYSTEM SET lc_messages = 'de_DE.UTF-8'", "SELECT pg_reload_conf()"}) {
            PGresult* result = PQexec(db, command);
            EXPECT_NE(PQresultStatus(result), PGRES_FATAL_ERROR) << PQerrorMessage(db);
            PQclear(result);
        }
        PQfinish(db);
    }

private:
    TemporaryFolder _folder;
};

int SignIn(const BackendUrl& url, char device) {
    HttpClientConnection client(url);
    return client
        .Send("POST", Wire::SignIn, "", Serialize(SignInRequest{"device", std::string(42, device)}, Wire::Format))
        .Status;
}

/// A player of the node who saves and reads the save back, in turn: the n-th call saves when n is even.
class SavingPlayer {
public:
    explicit SavingPlayer(NodeProcess& node)
        : _player(node.SignInDevices(1, 'a').front()),
          _save(EscapeUrl(fmt::format("production/cloudSave/{}/Savegame", _player.UserId))) {}

    int Call(HttpClientConnection& calls, int n) const {
        const bool saves = n % 2 == 0;
        return calls
            .Send("POST", fmt::format("{}?verb={}&path={}", Wire::Database, saves ? "Set" : "Get", _save),
                  _player.Token, saves ? fmt::format(R"({{"Metadata":{{}},"SavegameJsonString":"{}"}})", n) : "")
            .Status;
    }

private:
    SignInAnswer _player;
    std::string _save;
};

// One node more than the database has room for: it does not start, and says what to change, while the node that
// serves already serves on.
TEST(FullDatabaseTest, ANodeBeyondTheDatabasesRoomSaysWhatToChangeAndTheOthersServeOn) {
    if (!PostgresServer())
        GTEST_SKIP() << "no PostgreSQL; ctest starts a cluster with scripts/pg_cluster.sh";
    NodeOnItsOwnCluster serving;
    Fillers others(serving.Cluster.Connection);
    others.Fill();
    // Room for 4 connections of the 11 that the next node takes (4 threads, 2 bulk ones, its own 3, and 2).
    others.Release(4);
    ServerSettings settings;
    settings.Port = 0;
    settings.Threads = 4;
    settings.Config.Database = serving.Cluster.Connection;
    const SystemClock clock;
    try {
        const ServerService refused(settings, clock);
        ADD_FAILURE() << "the node started on a full database";
    } catch (const StoreError& error) {
        const std::string what = error.what();
        EXPECT_NE(what.find("cannot start with 11 connections"), std::string::npos) << what;
        EXPECT_NE(what.find("lower DatabaseConnections"), std::string::npos) << what;
        EXPECT_NE(what.find("max_connections"), std::string::npos) << what;
    }
    EXPECT_EQ(SignIn(serving.Node().Url, 'a'), 200);
}

// A node whose sessions end, and that finds the database full as it connects again, answers Unavailable and says what
// to change, though the database says it in another language; once connections are free again it serves again.
TEST(FullDatabaseTest, ANodeThatFindsTheDatabaseFullLaterSaysWhatToChange) {
    if (!PostgresServer())
        GTEST_SKIP() << "no PostgreSQL; ctest starts a cluster with scripts/pg_cluster.sh";
    const GermanMessages german;
    NodeOnItsOwnCluster own;
    GermanMessages::Apply(own.Cluster.Connection);
    const NodeProcess& node = own.Node();
    ASSERT_EQ(SignIn(node.Url, 'a'), 200);
    Fillers others(own.Cluster.Connection);
    others.Fill();
    others.TakeTheOthersPlaces();
    int status = 0;
    for (int attempt = 0; attempt < 3 && status != 503; ++attempt)
        status = SignIn(node.Url, 'b');
    EXPECT_EQ(status, 503);
    // In the database's words, and what to change in the node's.
    EXPECT_NE(own.Log().find("zu viele Verbindungen; the database holds as many connections as it allows: lower "
                             "DatabaseConnections"),
              std::string::npos)
        << own.Log();
    EXPECT_EQ(own.Log().find("53300"), std::string::npos) << own.Log();
    others.Release(20);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while ((status = SignIn(node.Url, 'c')) != 200 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(100ms);
    EXPECT_EQ(status, 200);
}

// Another program ends the node's sessions and takes the database's connections for a while, letting one or two go now
// and then and taking them back, as other nodes that come and go would: one outage, told once as it begins and once as
// it ends, and a /ready that says 503 throughout rather than 200 whenever one connection of the node got through. Once
// the others let go, the node's calls are answered at once.
TEST(FullDatabaseTest, ADatabaseThatOthersKeepFullIsOneOutageThroughWhichTheNodeIsNotReady) {
    if (!PostgresServer())
        GTEST_SKIP() << "no PostgreSQL; ctest starts a cluster with scripts/pg_cluster.sh";
    NodeOnItsOwnCluster own(R"({"CallsPerMinute": 1000000})");
    NodeProcess& node = own.Node();
    const SavingPlayer player(node);
    // A player saves and reads back, and a balancer asks whether the node is ready, on connections of their own.
    std::atomic<bool> stopping = false;
    std::atomic<int> answered = 0;
    std::vector<int> ready;
    std::atomic<int> lastReady = 0;
    std::thread balancer([&] {
        HttpClientConnection probes(node.Url);
        while (!stopping) {
            ready.push_back(probes.Send("GET", Wire::NodeReady, "", "").Status);
            lastReady = ready.back();
            std::this_thread::sleep_for(100ms);
        }
    });
    std::thread game([&] {
        HttpClientConnection calls(node.Url);
        for (int n = 0; !stopping; ++n) {
            answered += player.Call(calls, n) == 200 ? 1 : 0;
            std::this_thread::sleep_for(50ms);
        }
    });
    std::this_thread::sleep_for(1s);

    Fillers others(own.Cluster.Connection);
    others.Fill();
    for (int round = 0; round < 6; ++round) {
        others.TakeTheOthersPlaces();
        std::this_thread::sleep_for(300ms);
        others.Release(2);
        std::this_thread::sleep_for(700ms);
    }
    others.TakeTheOthersPlaces();
    std::this_thread::sleep_for(1s);
    const int answeredBefore = answered;
    others.Release(1000);
    const auto released = std::chrono::steady_clock::now();
    while (answered == answeredBefore && std::chrono::steady_clock::now() < released + 10s)
        std::this_thread::sleep_for(10ms);
    EXPECT_LT(std::chrono::steady_clock::now() - released, 2s) << "the calls are answered at once";
    while (lastReady != 200 && std::chrono::steady_clock::now() < released + 15s)
        std::this_thread::sleep_for(100ms);
    stopping = true;
    balancer.join();
    game.join();

    // 200 until the others came, 503 throughout, and 200 again.
    const auto first = std::ranges::find(ready, 503);
    const auto last = std::ranges::find(ready.rbegin(), ready.rend(), 503).base();
    EXPECT_NE(first, ready.end()) << "never 503";
    EXPECT_EQ(std::count(first, last, 200), 0) << fmt::format("{}", fmt::join(ready, " "));
    EXPECT_EQ(ready.back(), 200);
    const std::string metrics = HttpClientConnection(node.Url).Send("GET", Wire::NodeMetrics, "", "").Body;
    EXPECT_NE(metrics.find("brackwold_database_outages_total 1\n"), std::string::npos) << metrics;
    node.Kill(SIGTERM);
    EXPECT_EQ(own.LogLinesWith("lost its database"), 1) << own.Log();
    EXPECT_EQ(own.LogLinesWith("reaches its database again"), 1) << own.Log();
    for (const char* once : {"finds its database full", "change channel cannot connect", "announcer cannot connect"})
        EXPECT_LE(own.LogLinesWith(once), 1) << once << " in\n" << own.Log();
}

// A database that others keep full and that then stops is one outage, whose lines tell each cause as the node meets
// it: the full database (as the outage begins, or as the node connects again after its sessions were ended), then the
// database gone, and then its end.
TEST(FullDatabaseTest, AFullDatabaseThatStopsIsOneOutageThatTellsEachCause) {
    if (!PostgresServer())
        GTEST_SKIP() << "no PostgreSQL; ctest starts a cluster with scripts/pg_cluster.sh";
    NodeOnItsOwnCluster own;
    const NodeProcess& node = own.Node();
    ASSERT_EQ(SignIn(node.Url, 'a'), 200);
    // The store's own lines, not its change channel's, which tells of a full database apart.
    const auto storeLines = [&](std::string_view text) {
        std::istringstream lines(own.Log());
        std::vector<std::string> found;
        for (std::string line; std::getline(lines, line);)
            if (line.find("answers Unavailable until") != std::string::npos && line.find(text) != std::string::npos)
                found.push_back(line);
        return found;
    };
    const auto awaitLine = [&](std::string_view text, char device) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (storeLines(text).empty() && std::chrono::steady_clock::now() < deadline)
            (void)SignIn(node.Url, device);
        return !storeLines(text).empty();
    };
    {
        Fillers others(own.Cluster.Connection);
        others.Fill();
        others.TakeTheOthersPlaces();
        EXPECT_TRUE(awaitLine("lower DatabaseConnections", 'b')) << own.Log();
        own.Cluster.StopAtOnce();
    }
    EXPECT_TRUE(awaitLine("cannot reach its database as it connects again", 'c')) << own.Log();
    own.Cluster.Start();
    // Back once it has held its database for a while.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    int status = 0;
    while (((status = SignIn(node.Url, 'd')) != 200 || own.LogLinesWith("reaches its database again") == 0) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(100ms);
    EXPECT_EQ(status, 200);

    const std::string metrics = HttpClientConnection(node.Url).Send("GET", Wire::NodeMetrics, "", "").Body;
    EXPECT_NE(metrics.find("brackwold_database_outages_total 1\n"), std::string::npos) << metrics;
    const std::string log = own.Log();
    EXPECT_EQ(storeLines("lower DatabaseConnections").size(), 1) << log;
    EXPECT_EQ(storeLines("cannot reach its database as it connects again").size(), 1) << log;
    EXPECT_LT(log.find("lower DatabaseConnections"), log.find("cannot reach its database as it connects again")) << log;
    for (const char* once : {"lost its database", "reaches its database again"})
        EXPECT_EQ(own.LogLinesWith(once), 1) << once << " in\n" << log;
}

// Another program ends most of the node's sessions, those that served last among them, and takes their places. The
// calls are answered on the sessions that the node still holds, rather than refused again and again on one that
// cannot connect.
TEST(FullDatabaseTest, ANodeServesOnTheSessionsThatItStillHoldsWhileTheDatabaseIsFull) {
    if (!PostgresServer())
        GTEST_SKIP() << "no PostgreSQL; ctest starts a cluster with scripts/pg_cluster.sh";
    NodeOnItsOwnCluster own(R"({"CallsPerMinute": 1000000})");
    const SavingPlayer player(own.Node());
    HttpClientConnection calls(own.Node().Url);
    ASSERT_EQ(player.Call(calls, 0), 200);
    Fillers others(own.Cluster.Connection);
    others.Fill();
    others.EndTheNodesSessionsBut(3);
    std::vector<int> statuses;
    for (int n = 1; n <= 20; ++n)
        statuses.push_back(player.Call(calls, n));
    EXPECT_LE(std::ranges::count_if(statuses, [](int status) { return status != 200; }), 1)
        << fmt::format("{}", fmt::join(statuses, " "));
}

} // namespace
} // namespace brackwold
