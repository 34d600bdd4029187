#include "backend/server/http_client.h"
#include "backend/server/http_server.h"
#include "backend/server/node_check.h"
#include "backend/server/server_endpoint.h"
#include "backend/server/token_key_tool.h"
#include "backend/shared_token_seal.h"
#include "backend/store/postgres_store.h"
#include "base/files/temporary_folder.h"
#include "base/records/serialization.h"
#include "base/text/url.h"
#include "base/time/system_clock.h"
#include "tests/backend/server/snapshots.h"
#include "tests/backend/server/test_node.h"
#include "tests/backend/support/test_stores.h"

#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;

std::string DatabaseTarget(std::string_view verb, const std::string& path) {
    return fmt::format("{}?verb={}&path={}", Wire::Database, verb, EscapeUrl(path));
}

TEST(MultiNodeTest, ANodeRunsItsDueJobsWithNoCall) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    const Node node(database.Connection(), {});
    PostgresStore store(database.Connection(), 1);
    std::optional<std::int64_t> purged;
    for (int i = 0; i < 100 && !purged; ++i) {
        std::this_thread::sleep_for(50ms);
        store.Read([&](IStoreTransaction& t) { purged = t.JobRun("purge-accounts"); });
    }
    EXPECT_TRUE(purged) << "the purge of deleted accounts waits for a call";
}

TEST(MultiNodeTest, TwoNodesOnOneDatabaseShareAccountsDataAndChanges) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);

    Node one(database.Connection(), {});
    const SignInAnswer player = one.SignIn(std::string(64, 'p'));
    const SignInAnswer operatorAccount = one.SignIn(std::string(64, 'o'));
    Node two(database.Connection(), {operatorAccount.UserId});

    // A sign-in on one node holds on the other.
    const HttpReply reload = two.Send("POST", std::string(Wire::Reload), player.Token);
    ASSERT_EQ(reload.Status, 200) << reload.Body;
    EXPECT_EQ(ParseRecord<Wire::ReloadAnswer>(reload.Body, Wire::Format).User->UserId, player.UserId);

    // A cloud save written through one reads through two.
    const std::string savePath = fmt::format("production/cloudSave/{}/Savegame", player.UserId);
    const std::string save =
        R"({"Metadata":{"SavegameId":"s","SavegameVersion":84,"DeviceId":"d",)"
        R"("UpdatedUtc":"2026-01-01T00:00:00+00:00","TotalPlayTime":"01:00:00","ForceLoad":false},)"
        R"("SavegameJsonString":"{}"})";
    ASSERT_EQ(one.Send("POST", DatabaseTarget("Set", savePath), player.Token, save).Status, 200);
    const HttpReply read = two.Send("POST", DatabaseTarget("Get", savePath), player.Token);
    ASSERT_EQ(read.Status, 200) << read.Body;
    EXPECT_TRUE(ParseRecord<DatabaseAnswer>(read.Body, Wire::Format).Value);

    // Listeners on node one hear what is written through node two, and what the operators' tools write into the
    // database, within a second; also after the node's connection that hears the database has dropped.
    Snapshots snapshots;
    std::atomic<bool> connected = false;
    ListenSocket socket(
        one.Url, [&](const Wire::SnapshotMessage& message) { snapshots.Add(message); }, [&] { connected = true; });
    while (!connected)
        std::this_thread::sleep_for(10ms);
    const std::string schedulePath = "production/offer-list/schedule/editor";
    socket.Send({.Id = 1, .Token = player.Token, .Target = {.Path = schedulePath}});
    socket.Send({.Id = 2,
                 .Token = player.Token,
                 .Target = {.Kind = ListenKind::DocumentQuery,
                            .Path = "production-global-inbox",
                            .OrderBy = "expirationTimestamp",
                            .GreaterThan = 0,
                            .LimitToLast = 50}});
    const auto any = [](const Wire::SnapshotMessage&) { return true; };
    ASSERT_TRUE(snapshots.Await(1, any, 2s));
    ASSERT_TRUE(snapshots.Await(2, any, 2s));

    const auto entry = [](int crc) {
        return fmt::format(R"({{"uri":"bundles/offer-list-a","hash":"0123456789abcdef0123456789abcdef","crc":{}}})",
                           crc);
    };
    const auto hasCrc = [](int crc) {
        return [crc](const Wire::SnapshotMessage& message) {
            return message.Json && message.Json->find(fmt::format("\"crc\":{}", crc)) != std::string::npos;
        };
    };
    auto sent = std::chrono::steady_clock::now();
    const HttpReply written = two.Send("POST", DatabaseTarget("Set", schedulePath), operatorAccount.Token, entry(1));
    ASSERT_EQ(written.Status, 200) << written.Body;
    ASSERT_TRUE(snapshots.Await(1, hasCrc(1), 1s)) << "the schedule entry did not reach node one within a second";
    EXPECT_LT(std::chrono::steady_clock::now() - sent, 1s);

    PostgresStore tools(database.Connection(), 1);
    tools.Write([](IStoreTransaction& transaction) {
        transaction.PutDocument("production-global-inbox", "m1",
                                R"({"type":200,"headline":"Welcome","expirationTimestamp":4102444800000})",
                                4102444800000, "");
        transaction.Changed("production-global-inbox/m1");
    });
    const auto hasWelcome = [](const Wire::SnapshotMessage& message) {
        return message.Json && message.Json->find("Welcome") != std::string::npos;
    };
    EXPECT_TRUE(snapshots.Await(2, hasWelcome, 1s)) << "the global message did not reach node one within a second";

    // As if the network between node one and the database had failed for its listening connection.
    {
        PGconn* admin = PQconnectdb(database.Connection().c_str());
        PQclear(PQexec(admin, "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE query LIKE 'LISTEN%'"));
        PQfinish(admin);
    }
    ASSERT_EQ(two.Send("POST", DatabaseTarget("Set", schedulePath), operatorAccount.Token, entry(2)).Status, 200);
    EXPECT_TRUE(snapshots.Await(1, hasCrc(2), 2s)) << "a change made while the node could not hear was lost";
    ASSERT_EQ(two.Send("POST", DatabaseTarget("Set", schedulePath), operatorAccount.Token, entry(3)).Status, 200);
    EXPECT_TRUE(snapshots.Await(1, hasCrc(3), 1s)) << "the node did not hear the database again";

    // A sign-out through node two ends the token on node one too, which had it in memory: its listeners there hear
    // their error within a second (the global inbox is for signed-in players), and from then on its calls are refused.
    ASSERT_EQ(two.Send("POST", std::string(Wire::SignOut), player.Token).Status, 200);
    const auto ended = [](const Wire::SnapshotMessage& message) { return message.Error != CallableStatusCode::None; };
    EXPECT_TRUE(snapshots.Await(2, ended, 1s)) << "node one did not hear the sign-out within a second";
    EXPECT_EQ(one.Send("POST", DatabaseTarget("Get", savePath), player.Token).Status, 401);
}

// The key's row goes while two nodes serve, and a third that starts makes a key of its own: within seconds, and with no
// restart, every node serves the tokens that any of them issues, and says that it took the key.
TEST(MultiNodeTest, NodesWhoseKeysCameToDifferAgreeAgainWithinSeconds) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    Node one(database.Connection(), {});
    Node two(database.Connection(), {});
    // A read of the player's own cloud save, which a token that names nobody is refused.
    const auto read = [](Node& node, const SignInAnswer& player) {
        return node.Send("POST", DatabaseTarget("Get", fmt::format("production/cloudSave/{}/Savegame", player.UserId)),
                         player.Token);
    };
    ASSERT_EQ(read(two, one.SignIn(std::string(64, 'a'))).Status, 200);

    TestDatabase::Execute(database.Connection(), "DELETE FROM secrets");
    Node three(database.Connection(), {});
    const auto start = std::chrono::steady_clock::now();
    const SignInAnswer ofThree = three.SignIn(std::string(64, 'c'));
    ASSERT_EQ(read(three, ofThree).Status, 200);
    const auto servedWithin = [&](Node& node, const SignInAnswer& player) {
        while (read(node, player).Status != 200) {
            if (std::chrono::steady_clock::now() - start > 8s)
                return false;
            std::this_thread::sleep_for(100ms);
        }
        return true;
    };
    EXPECT_TRUE(servedWithin(one, ofThree));
    // Node two meets none of node three's tokens: it takes the key as it reads it in any case.
    std::this_thread::sleep_for(std::chrono::milliseconds(SharedTokenSeal::RefreshPeriodMs + 1000));
    EXPECT_TRUE(servedWithin(three, two.SignIn(std::string(64, 'b'))));
    for (Node* node : {&one, &two}) {
        const std::string metrics = node->Send("GET", std::string(Wire::NodeMetrics), "").Body;
        EXPECT_NE(metrics.find("\nbrackwold_token_key_changes_total{reason=\"adopted\"} 1\n"), std::string::npos);
    }
}

// A stored key of the wrong shape would refuse every sign-in and call: a node does not start on it, and says what to
// do.
TEST(MultiNodeTest, ANodeDoesNotStartOnAKeyOfTheWrongShape) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    {
        const Node first(database.Connection(), {});
    }
    TestDatabase::Execute(database.Connection(), "UPDATE secrets SET value = 'short'");
    try {
        const Node node(database.Connection(), {});
        ADD_FAILURE() << "the node started";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string_view(error.what()).find("token-key renew"), std::string_view::npos) << error.what();
    }

    // The check before a restart says so too, and the command that it names lets the next node start.
    const TemporaryFolder folder;
    const std::string settings = (folder.Path() / "server.json").string();
    std::ofstream(settings) << fmt::format(R"({{"Config": {{"Database": "{}"}}}})", database.Connection());
    const auto run = [&](int (*command)(int, char**), std::vector<std::string> arguments) {
        std::vector<char*> pointers;
        pointers.reserve(arguments.size());
        for (std::string& argument : arguments)
            pointers.push_back(argument.data());
        return command(static_cast<int>(pointers.size()), pointers.data());
    };
    EXPECT_EQ(run(RunNodeCheck, {"check", "--settings", settings}), EXIT_FAILURE);
    EXPECT_EQ(run(RunTokenKeyTool, {"token-key", "renew", "--settings", settings}), EXIT_SUCCESS);
    EXPECT_EQ(run(RunNodeCheck, {"check", "--settings", settings}), EXIT_SUCCESS);
    Node node(database.Connection(), {});
    const SignInAnswer player = node.SignIn(std::string(64, 'a'));
    EXPECT_EQ(node.Send("POST", std::string(Wire::SignOut), player.Token).Status, 200);
}

} // namespace
} // namespace brackwold
