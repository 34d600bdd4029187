#include "base/crypto/signature.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/online/guilds/i_guild_chat_model.h"
#include "game/online/guilds/i_guild_model.h"
#include "tests/backend/support/test_stores.h"
#include "tests/game/online/server_node.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace brackwold {
namespace {

/// The test's own database on the cluster that the test run started, made before the node that serves it. It can go
/// away as a database that restarts does, for this test alone.
class OwnDatabase {
protected:
    OwnDatabase() : _cluster(PostgresServer()) {
        if (_cluster)
            _database.emplace(*_cluster);
    }

    bool HasDatabase() const { return _database.has_value(); }
    std::string DatabaseConnection() const { return _database ? _database->Connection() : ""; }

    /// As while the database restarts: every session ends, and no new one is let in until Reopen.
    void Close() {
        TestDatabase::Execute(*_cluster, fmt::format("ALTER DATABASE {} ALLOW_CONNECTIONS false", Name()));
        TestDatabase::Execute(*_cluster, fmt::format("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                                     "WHERE datname = '{}'",
                                                     Name()));
    }
    void Reopen() { TestDatabase::Execute(*_cluster, fmt::format("ALTER DATABASE {} ALLOW_CONNECTIONS true", Name())); }

private:
    std::string Name() const {
        const std::string connection = _database->Connection();
        return connection.substr(connection.rfind('=') + 1);
    }

    std::optional<std::string> _cluster;
    std::optional<TestDatabase> _database;
};

/// Every line logged while it lives, from any thread: the node's and the game's alike, in this process. The game's
/// errors come here too, in place of the fixture's own check.
class LogLines {
public:
    std::vector<std::pair<LogLevel, std::string>> Lines() {
        const std::scoped_lock lock(_mutex);
        return _lines;
    }

private:
    std::mutex _mutex;
    std::vector<std::pair<LogLevel, std::string>> _lines;
    LogRedirect _redirect{[this](LogLevel level, std::string_view line) {
        const std::scoped_lock lock(_mutex);
        _lines.emplace_back(level, line);
    }};
};

/// The real game against a node on PostgreSQL, whose database goes away and comes back while the game plays: the game
/// waits and tries again quietly, as through a node's own restart, and loses nothing that the player did.
class DatabaseOutageTest : protected OwnDatabase, public ServerNodeGameTest {
protected:
    DatabaseOutageTest()
        : ServerNodeGameTest({.Name = "database-outage",
                              .StoreSigningKey = std::string(SigningKeyBytes, 'k'),
                              .Database = DatabaseConnection()}) {}

    void SetUp() override {
        if (!HasDatabase())
            GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    }

    template <typename T>
    T Await(Task<T> task) {
        WaitForTheNode([&] { return task.IsCompleted(); }, "the answer");
        return task.Result();
    }

    /// The node told of the outage as it began and as it ended, and of nothing else; the game logged no error. The
    /// node tells of the end once it has held its database for a while, which the game's calls need not wait for.
    void ExpectTheNodeToldOfOneOutage(LogLines& log) {
        WaitForTheNode(
            [&] {
                return std::ranges::any_of(log.Lines(), [](const auto& logged) {
                    return logged.second.find("reaches its database again") != std::string::npos;
                });
            },
            "the node's word that its database is back");
        const std::vector<std::pair<LogLevel, std::string>> logged = log.Lines();
        std::vector<std::string> told;
        for (const auto& [level, line] : logged) {
            EXPECT_NE(level, LogLevel::Error) << line;
            if (line.find("The backend store") != std::string::npos)
                told.push_back(line);
        }
        ASSERT_EQ(told.size(), 2u) << fmt::format("{}", fmt::join(told, "\n"));
        EXPECT_NE(told[0].find("lost its database"), std::string::npos) << told[0];
        EXPECT_NE(told[1].find("reaches its database again"), std::string::npos) << told[1];
    }
};

// The node says once that its database went and once that it is back; the game's log holds no error. The panels that
// ask the node are opened meanwhile and come to their content once it answers, and a purchase paid meanwhile is
// granted once the node can check it, once.
TEST_F(DatabaseOutageTest, ThePlayerPlaysThroughAnOutageOfTheDatabase) {
    Play("chapter 21 \n restart");
    WaitForTheSignIn();
    CloseOfferPopup();
    auto& gems = Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems);
    Play("currency Gems 0");
    LogLines log;
    Close();
    for (const char* panel : {"leaderboardButton", "guildButton", "inboxButton"}) {
        Tap(panel);
        WaitWithTheNode(6);
        Play("key back \n wait 2");
    }
    Play("buy brackwold.gems.pouch \n tap payButton");
    WaitWithTheNode(6);
    EXPECT_EQ(gems.Value(), 0) << "nothing is granted before the check";
    Reopen();
    WaitForTheNode([&] { return gems.Value() == 160; }, "the purchase's grant");
    Play("until chest_panel \n tap tapToContinueButton \n wait 2 \n tap tapToContinueButton \n until-gone chest_panel");
    Tap("leaderboardButton");
    WaitForTheNode([&] { return Shows("Resets in"); }, "the leaderboard");
    WaitWithTheNode(5);
    EXPECT_EQ(gems.Value(), 160);
    EXPECT_TRUE(IsSignedIn());
    ExpectTheNodeToldOfOneOutage(log);
}

// A node that restarts while its database is away meets the game's listeners again, and cannot check them yet: they
// are asked for again until it can, and the guild's chat goes on where it stood.
TEST_F(DatabaseOutageTest, TheGuildChatGoesOnAfterANodeRestartedWithoutItsDatabase) {
    WaitForTheSignIn();
    IGuildModel& guilds = Resolve<IGuildModel>();
    ASSERT_TRUE(
        Await(guilds.CreateGuild(
                  {"Wolves", "We hunt", "en", GuildStatusType::Open, GuildActivityType::Casual, 0, "Player", "1", {}}))
            .Success());
    const auto& chat = Resolve<IGuildChatModel>().Documents();
    WaitForTheNode([&] { return guilds.State().Value() == GuildMembershipState::Joined && chat.Value()->Count() == 1; },
                   "the guild and its first line");
    ASSERT_TRUE(Await(guilds.SendGuildMessage("before", GuildChatMessageType::Text, {})).Success());
    WaitForTheNode([&] { return chat.Value()->Count() == 2; }, "the chat");

    LogLines log;
    Close();
    Down();
    Up();
    WaitWithTheNode(8);
    Reopen();
    WaitWithTheNode(3);
    ASSERT_TRUE(Await(guilds.SendGuildMessage("after", GuildChatMessageType::Text, {})).Success());
    WaitForTheNode([&] { return chat.Value()->Count() == 3; }, "the chat's line after the outage");
    EXPECT_EQ(chat.Value()->GetItem(2).second.Message, "after");
    ExpectTheNodeToldOfOneOutage(log);
}

} // namespace
} // namespace brackwold
