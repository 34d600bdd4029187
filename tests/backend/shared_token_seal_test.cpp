#include "backend/backend_server.h"
#include "backend/shared_token_seal.h"
#include "backend/store/i_backend_store.h"
#include "backend/token_seal.h"
#include "base/crypto/encoding.h"
#include "base/crypto/entropy.h"
#include "base/files/disk_file_system.h"
#include "base/files/temporary_folder.h"
#include "base/log/log.h"
#include "base/time/manual_clock.h"
#include "tests/backend/support/test_stores.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace brackwold {
namespace {

/// A store that counts the transactions run on it.
class CountingStore final : public IBackendStore {
public:
    explicit CountingStore(std::unique_ptr<IBackendStore> inner) : _inner(std::move(inner)) {}

    void Read(const Work& work) override {
        ++Transactions;
        _inner->Read(work);
    }
    void Write(const Work& work) override {
        ++Transactions;
        _inner->Write(work);
    }
    std::int64_t LatestChange() override { return _inner->LatestChange(); }
    std::vector<std::string> Changes(std::int64_t& cursor) override { return _inner->Changes(cursor); }

    std::atomic<int> Transactions = 0;

private:
    std::unique_ptr<IBackendStore> _inner;
};

/// Nodes of one store, each the service on a store of its own over the same database (a file on the disk, or a
/// PostgreSQL database), on one clock.
class TokenKeyTest : public testing::TestWithParam<StoreKind> {
protected:
    struct Node {
        std::unique_ptr<CountingStore> Store;
        std::unique_ptr<BackendServer> Server;
    };

    void SetUp() override {
        if (!Stores.Prepare(GetParam()))
            GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    }

    BackendServer& StartNode() {
        Node& node = Nodes.emplace_back();
        node.Store = std::make_unique<CountingStore>(Stores.Open(Disk, Clock));
        node.Server = std::make_unique<BackendServer>(Clock, Entropy, *node.Store, ServerConfig{});
        return *node.Server;
    }

    SignInAnswer SignIn(BackendServer& node, char device) { return node.SignIn({"device", std::string(64, device)}); }

    /// Runs a statement on the database, as an operator or a restore would.
    void Execute(const std::string& sql) {
        if (GetParam() == StoreKind::Postgres) {
            TestDatabase::Execute(Stores.Connection(), sql);
            return;
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((Folder.Path() / "backend.sqlite").c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    static long Lines(const std::vector<std::string>& lines, std::string_view text) {
        return std::ranges::count_if(lines,
                                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    TestStores Stores;
    const TemporaryFolder Folder;
    DiskFileSystem Disk{Folder.Path()};
    ManualClock Clock;
    SecureEntropy Entropy;
    std::vector<Node> Nodes;
};

// The row goes while two nodes run, and a third that starts then makes a key of its own. Each node takes it as soon as
// a token of it fails the key that it held: a token issued by any node is served by every other, and one of the old
// key is refused (its game signs in again, once).
TEST_P(TokenKeyTest, NodesWhoseKeysCameToDifferAgreeAgainWithNoRestart) {
    const LogCapture log;
    BackendServer& one = StartNode();
    BackendServer& two = StartNode();
    const SignInAnswer before = SignIn(one, 'a');
    ASSERT_EQ(two.CallerAccount(before.Token), before.UserId);

    Execute("DELETE FROM secrets");
    BackendServer& three = StartNode();
    const SignInAnswer ofThree = SignIn(three, 'c');
    Clock.Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(one.CallerAccount(ofThree.Token), ofThree.UserId);
    EXPECT_EQ(two.CallerAccount(ofThree.Token), ofThree.UserId);
    const SignInAnswer ofTwo = SignIn(two, 'b');
    EXPECT_EQ(three.CallerAccount(ofTwo.Token), ofTwo.UserId);
    EXPECT_FALSE(two.CallerAccount(before.Token)) << "a token of the old key names nobody";
    const SignInAnswer again = SignIn(two, 'a');
    EXPECT_EQ(again.UserId, before.UserId);
    EXPECT_EQ(one.CallerAccount(again.Token), before.UserId);
    EXPECT_EQ(Lines(log.Warnings, "this node takes it"), 2) << "each node that took it says so once";
    EXPECT_EQ(one.TokenKeyChanges().Adopted, 1);
    EXPECT_EQ(three.TokenKeyChanges().Adopted, 0);
}

// The row goes while nodes run: the first node to read it again puts its key back, so a node that starts later takes
// that one, and no token is refused.
TEST_P(TokenKeyTest, ARowThatWentIsPutBackByTheNodesThatHeldIt) {
    const LogCapture log;
    BackendServer& one = StartNode();
    const SignInAnswer player = SignIn(one, 'a');
    Execute("DELETE FROM secrets");
    Clock.Advance(TimeSpan::FromMilliseconds(SharedTokenSeal::RefreshPeriodMs));
    one.RefreshTokenKey();
    EXPECT_EQ(one.TokenKeyChanges().Restored, 1);
    EXPECT_EQ(Lines(log.Warnings, "put back the one it holds"), 1);

    BackendServer& two = StartNode();
    EXPECT_EQ(two.CallerAccount(player.Token), player.UserId);
    EXPECT_EQ(one.CallerAccount(player.Token), player.UserId);
}

// An operator renews the key: each node takes it at its next read, a token of the old key is refused at once by a
// node that took it, even one that it had served a moment before, and its device signs in again.
TEST_P(TokenKeyTest, ARenewedKeyIsTakenByEveryNodeWithinItsPeriod) {
    BackendServer& one = StartNode();
    BackendServer& two = StartNode();
    const SignInAnswer player = SignIn(one, 'a');
    ASSERT_EQ(two.CallerAccount(player.Token), player.UserId);
    SharedTokenSeal::Renew(*Nodes[0].Store, Entropy);

    Clock.Advance(TimeSpan::FromMilliseconds(SharedTokenSeal::RefreshPeriodMs));
    one.RefreshTokenKey();
    two.RefreshTokenKey();
    for (BackendServer* node : {&one, &two}) {
        EXPECT_FALSE(node->CallerAccount(player.Token));
        EXPECT_EQ(node->TokenKeyChanges().Adopted, 1);
    }
    const SignInAnswer again = SignIn(two, 'a');
    EXPECT_EQ(one.CallerAccount(again.Token), player.UserId);
}

// A guesser's tokens of the right form, whose tags do not check, have the key read again at most once a spacing
// however many come; those of another form never.
TEST_P(TokenKeyTest, AFloodOfBadTagsCostsTheStoreAtMostOneReadASpacing) {
    BackendServer& node = StartNode();
    SignIn(node, 'a');
    CountingStore& store = *Nodes[0].Store;
    const int before = store.Transactions;
    constexpr int Steps = 30;
    constexpr int PerStep = 1000;
    for (int step = 0; step < Steps; ++step) {
        Clock.Advance(TimeSpan::FromMilliseconds(100));
        for (int i = 0; i < PerStep; ++i) {
            ASSERT_FALSE(node.CallerAccount(ToHex(Entropy.NextBytes(TokenSeal::TokenCharacters / 2))));
            ASSERT_FALSE(node.CallerAccount(fmt::format("guess-{}", i)));
        }
    }
    const int reads = store.Transactions - before;
    const int spacings = Steps * 100 / static_cast<int>(SharedTokenSeal::ReadSpacingMs);
    EXPECT_GE(reads, spacings - 1) << "the key is read again while guesses come";
    EXPECT_LE(reads, spacings) << Steps * PerStep << " tokens of the right form";
}

// A stored key of the wrong shape is never taken: the service answers Unavailable and says once what to do, and a
// node that holds a good key keeps it.
TEST_P(TokenKeyTest, AKeyOfTheWrongShapeIsRefusedAndToldOnce) {
    const LogCapture log;
    BackendServer& held = StartNode();
    const SignInAnswer player = SignIn(held, 'a');
    Execute("UPDATE secrets SET value = 'short'");
    BackendServer& fresh = StartNode();
    for (int i = 0; i < 3; ++i) {
        try {
            SignIn(fresh, 'b');
            ADD_FAILURE() << "a sign-in under a key of the wrong shape";
        } catch (const FunctionsError& error) {
            EXPECT_EQ(error.Code, CallableStatusCode::Unavailable);
        }
        Clock.Advance(TimeSpan::FromMilliseconds(SharedTokenSeal::RefreshPeriodMs));
        held.RefreshTokenKey();
    }
    EXPECT_EQ(held.CallerAccount(player.Token), player.UserId);
    EXPECT_EQ(Lines(log.Errors, "token-key renew"), 2) << "once by each node";
}

INSTANTIATE_TEST_SUITE_P(Stores, TokenKeyTest, testing::Values(StoreKind::Sqlite, StoreKind::Postgres), StoreName);

} // namespace
} // namespace brackwold
