/*
 * Runs the same expectations over the SQLite and the PostgreSQL store, then puts the SQLite store
 * through what only a file meets: a damaged file, a full disk, a killed writer and other processes
 * on it. The tests write in transactions and read back in later ones, often through a second store
 * opened on the same data, so that what passes was committed and not just remembered. Change feeds
 * are followed with a cursor that the reader owns, taken before the writes under test. Where
 * processes are forked, the fork comes before the parent opens its SQLite store.
 */
#include "backend/backend_server.h"
#include "backend/social/operator_inbox.h"
#include "backend/store/sqlite_store.h"
#include "base/crypto/entropy.h"
#include "base/files/disk_file_system.h"
#include "base/files/memory_file_system.h"
#include "base/files/temporary_folder.h"
#include "base/time/manual_clock.h"
#include "tests/backend/support/test_stores.h"

#include <algorithm>
#include <array>
#include <barrier>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brackwold {
namespace {

// Gives each parameterized test one clock, one in-memory file system and one set of stores. Stores
// opened within a test share them, so a second Open finds what the first one wrote. The stores are
// locals of the test body and so end before these members do.
class BackendStoreTest : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running at all, so the tests below may take the
        // database for granted.
        if (!Stores.Prepare(GetParam()))
            GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    }

    std::unique_ptr<IBackendStore> Open() { return Stores.Open(Files, Clock); }

    ManualClock Clock;
    MemoryFileSystem Files;
    TestStores Stores;
};

TEST_P(BackendStoreTest, NodesAreReadByPathAndRemovedWithWhatLiesBelow) {
    auto store = Open();
    // The two neighbours are picked for how they sort. In byte order '-' comes before '/' and '0'
    // after it, so u1-b lies just before the tree of u1 and u10 just after it. A range that is one
    // step too wide at either end, or a bare prefix match on "u1", would take one of them in.
    store->Write([](IStoreTransaction& t) {
        t.SetNode("p/cloudSave/u1/Savegame", R"({"a":1})");
        t.SetNode("p/cloudSave/u1/Backups/01", R"("x")");
        t.SetNode("p/cloudSave/u1/Backups/02", R"("y")");
        t.SetNode("p/cloudSave/u10/Savegame", R"({"b":2})");
        t.SetNode("p/cloudSave/u1-b/Savegame", R"({"c":3})");
    });
    store->Read([](IStoreTransaction& t) {
        EXPECT_EQ(t.Node("p/cloudSave/u1/Savegame"), R"({"a":1})");
        const auto below = t.NodesBelow("p/cloudSave/u1");
        ASSERT_EQ(below.size(), 3u) << "neither u10 nor u1-b lies below u1";
        // Nodes come in the order of their paths, so Backups comes before Savegame although it was
        // written after it.
        EXPECT_EQ(below[0].first, "p/cloudSave/u1/Backups/01");
    });
    store->Write([](IStoreTransaction& t) { t.RemoveTree("p/cloudSave/u1"); });
    store->Read([](IStoreTransaction& t) {
        EXPECT_FALSE(t.Node("p/cloudSave/u1/Savegame"));
        EXPECT_TRUE(t.NodesBelow("p/cloudSave/u1").empty());
        EXPECT_TRUE(t.Node("p/cloudSave/u10/Savegame"));
        EXPECT_TRUE(t.Node("p/cloudSave/u1-b/Savegame"));
    });
}

// A late game's cloud save is some 80 KB, which the PostgreSQL store keeps packed beside its head: every read gives it
// back as it came, a head of any length too, whether it was written packed or (by a release before) in plain text.
TEST_P(BackendStoreTest, ALargeValueReadsAsItCameWholeOrByItsHead) {
    auto store = Open();
    std::string save = R"({"Metadata":{"Name":"Ærøskøbing ✓"},"SavegameJsonString":")";
    // The numbers differ from entry to entry, so the text is not one repeated block, and each
    // entry holds a two-byte é, so that a count of bytes and a count of characters drift apart.
    for (int i = 0; save.size() < 300'000; ++i)
        save += fmt::format("{{\\\"Id\\\":{},\\\"Note\\\":\\\"é{}\\\"}},", i * 7919 % 100000, i);
    save += R"("})";
    // Works out the expected head by counting characters, not bytes. A byte whose top bits are 10
    // continues a UTF-8 character and is not counted; the loop stops at the first byte of the
    // character after the last one wanted. For "aéb" and 2 it counts a, then é over two bytes, and
    // stops at b, so it returns the three bytes of "aé" and cuts no character in half.
    const auto headOf = [&](std::size_t characters) {
        std::size_t at = 0;
        for (std::size_t counted = 0; at < save.size() && counted <= characters; ++at)
            if ((static_cast<unsigned char>(save[at]) & 0xC0) != 0x80 && ++counted > characters)
                break;
        return save.substr(0, at);
    };
    const std::string small = R"({"small":true})";
    // Covers a value that is large from the start (u1), one that shrinks from large to small (u2)
    // and one that grows from small to large (u3). A rewrite that left a part of the former value
    // behind would show in u2 or u3.
    store->Write([&](IStoreTransaction& t) {
        t.SetNode("p/cloudSave/u1/Savegame", save);
        t.SetNode("p/cloudSave/u2/Savegame", save);
        t.SetNode("p/cloudSave/u2/Savegame", small);
        t.SetNode("p/cloudSave/u3/Savegame", small);
        t.SetNode("p/cloudSave/u3/Savegame", save);
    });
    // As a release that did not pack them kept a large value.
    std::string plain = R"({"a":")";
    for (int i = 0; i < 70'000; ++i)
        plain += "é";
    plain += R"("})";
    // The PostgreSQL row is put in with plain SQL, past the store, as the store itself would pack
    // a value of this size. The SQL builds the same text as the loop above, so both branches are
    // held to one expected value.
    if (GetParam() == StoreKind::Postgres)
        TestDatabase::Execute(Stores.Connection(), "INSERT INTO nodes(path, value) VALUES('p/plain', "
                                                   "'{\"a\":\"' || repeat('é', 70000) || '\"}')");
    else
        store->Write([&](IStoreTransaction& t) { t.SetNode("p/plain", plain); });
    store->Read([&](IStoreTransaction& t) {
        EXPECT_EQ(t.Node("p/plain"), plain);
        EXPECT_EQ(t.NodeHead("p/plain", 3), R"({"a)");
        for (const char* user : {"u1", "u3"}) {
            const std::string path = fmt::format("p/cloudSave/{}/Savegame", user);
            EXPECT_TRUE(t.Node(path) == save) << user;
            EXPECT_TRUE(t.NodeHead(path, 4096) == headOf(4096)) << user;
            EXPECT_TRUE(t.NodeHead(path, 37) == headOf(37)) << user;
            // For this longer head a store may return more than was asked for. So the check is
            // only that it has at least the 10,000 characters and that it is an unbroken beginning
            // of the value.
            const std::optional<std::string> longer = t.NodeHead(path, 10'000);
            ASSERT_TRUE(longer) << user;
            EXPECT_TRUE(longer->size() >= headOf(10'000).size() && save.starts_with(*longer)) << user;
            // Asks for a node that does not exist together with the head of the node above it. The
            // missing node has to come back empty without taking the head with it.
            const NodeAndHeadAbove both = t.NodeWithHead(path + "/Metadata", path, 4096);
            EXPECT_FALSE(both.Node);
            EXPECT_TRUE(both.Head == headOf(4096));
        }
        EXPECT_EQ(t.Node("p/cloudSave/u2/Savegame"), small);
        EXPECT_EQ(t.NodeHead("p/cloudSave/u2/Savegame", 4096), small);
        const auto below = t.NodesBelow("p/cloudSave");
        ASSERT_GE(below.size(), 3u);
        EXPECT_EQ(below[0].second, save);
        EXPECT_EQ(below[1].second, small);
    });
}

TEST_P(BackendStoreTest, DocumentsComeByRankAndByLabel) {
    auto store = Open();
    store->Write([](IStoreTransaction& t) {
        // Ranks run from 10 to 50. Writing m3 again at 60 replaces both its text and its rank,
        // which leaves the order m1, m2, m4, m5, m3.
        for (int i = 1; i <= 5; ++i)
            t.PutDocument("inbox", "m" + std::to_string(i), "{}", std::int64_t{i} * 10, "");
        t.PutDocument("inbox", "m3", R"({"new":1})", 60, "");
        t.PutDocument("guilds", "g1", "{}", 0, "Wolves");
        t.PutDocument("guilds", "g2", "{}", 0, "Wolfram");
        t.PutDocument("guilds", "g3", "{}", 0, "Bears");
        // AddDocument writes only where the id is free: g3 keeps its text and its label "Bears",
        // so nothing is found under "Bees", while g4 is new and is stored.
        t.AddDocument("guilds", "g3", R"({"second":1})", 0, "Bees");
        t.AddDocument("guilds", "g4", "{}", 0, "Wolf");
    });
    store->Read([](IStoreTransaction& t) {
        EXPECT_EQ(t.Document("guilds", "g3"), "{}") << "a document that is there is kept as it was";
        EXPECT_EQ(t.DocumentsByLabel("guilds", "Bees", 10).size(), 0u);
        // Four documents rank above 15: m2 at 20, m4 at 40, m5 at 50 and m3 at 60. The limit of 3
        // drops the lowest of them, m2, and the rest come in rising order. Below, no lower bound
        // and a limit of 0 give all five.
        const auto last = t.DocumentsByRank("inbox", 15, 3);
        ASSERT_EQ(last.size(), 3u);
        EXPECT_EQ(last[0].Id, "m4");
        EXPECT_EQ(last[1].Id, "m5");
        EXPECT_EQ(last[2].Id, "m3") << "a rewritten document moves with its rank";
        EXPECT_EQ(t.DocumentsByRank("inbox", std::nullopt, 0).size(), 5u);
        // The label is matched as a prefix and the hits come in label order, not in id order: Wolf
        // (g4), Wolfram (g2), Wolves (g1).
        const auto wolves = t.DocumentsByLabel("guilds", "Wol", 10);
        ASSERT_EQ(wolves.size(), 3u);
        EXPECT_EQ(wolves[0].Id, "g4");
        EXPECT_EQ(wolves[1].Id, "g2");
    });
}

/// A board's rows, their places counted as they are written, against a count of the ranks that were written.
class BoardPlaces {
public:
    static constexpr const char* Rows = "p-leaderboards/202612-0-12/rows";

    // Writes the store and the map side by side, and the map is what the counts are held against.
    // A test that writes rows past this class must leave the board as it was, through a write that
    // changes nothing or one that is rolled back, or later checks fail.
    void Put(IStoreTransaction& t, const std::string& id, std::int64_t rank) {
        t.PutDocument(Rows, id, "{}", rank, "");
        _ranks[id] = rank;
    }
    void Remove(IStoreTransaction& t, const std::string& id) {
        t.RemoveDocument(Rows, id);
        _ranks.erase(id);
    }

    /// Every count above a rank that the rows hold, that lies between them, at the edges of the buckets and past
    /// them all, and the whole count.
    void ExpectCounted(IStoreTransaction& t) const {
        // Fixed probes sit on both sides of powers of 16, and the last lies above every rank that
        // these tests write. Each row then adds its own rank and the two beside it, which tells
        // "above" from "at or above". Negative probes are left out, so a row below zero shows only
        // in the whole count.
        std::vector<std::int64_t> probes = {0, 1, 15, 16, 255, 256, 4095, 4096, 1'000'000'000'000};
        for (const auto& [id, rank] : _ranks)
            for (const std::int64_t near : {rank - 1, rank, rank + 1})
                if (near >= 0)
                    probes.push_back(near);
        for (const std::int64_t above : probes) {
            const auto expected = std::ranges::count_if(_ranks, [&](const auto& row) { return row.second > above; });
            ASSERT_EQ(t.CountByRank(Rows, above), expected) << "above " << above;
        }
        EXPECT_EQ(t.CountByRank(Rows, std::nullopt), static_cast<std::int64_t>(_ranks.size()));
    }

    std::map<std::string, std::int64_t> _ranks;
};

TEST_P(BackendStoreTest, ABoardsPlacesAreCountedAsItsRowsComeChangeAndGo) {
    auto store = Open();
    BoardPlaces board;
    std::mt19937_64 random(11);
    // Scores near each other, equal ones, and ones far apart, so that every level of the counts has rows.
    const std::array<std::int64_t, 4> spreads = {20, 5000, 3'000'000, 1'000'000'000'000};
    store->Write([&](IStoreTransaction& t) {
        // The spread goes round with i, so u0, u4, u8 and so on crowd below 20 and share ranks,
        // while u3, u7 and so on scatter over a range up to a million million.
        for (int i = 0; i < 400; ++i)
            board.Put(t, fmt::format("u{}", i), static_cast<std::int64_t>(random() % spreads[i % 4]));
        // A negative rank must be missing from each count above zero or more, and still be part of
        // the whole count.
        board.Put(t, "below-zero", -40);
        t.PutDocument("p-guilds", "g1", "{}", 70, "");
        // Goes past the board on purpose: u1 exists, so this add must change neither the row nor
        // its count, and the map keeps the rank that u1 had.
        t.AddDocument(BoardPlaces::Rows, "u1", "{}", 999'999, "");
    });
    store->Read([&](IStoreTransaction& t) {
        board.ExpectCounted(t);
        EXPECT_EQ(t.CountByRank("p-guilds", 10), 1) << "a collection whose ranks are not counted still counts";
    });
    // Moves every third row to the next spread, writes others again at the rank they already have,
    // and removes some, among them an id that was never there. The steps overlap inside one
    // transaction: u12 is moved and then removed, u22 is rewritten unchanged and then removed.
    // Each must leave the counts at one change per row.
    store->Write([&](IStoreTransaction& t) {
        for (int i = 0; i < 400; i += 3)
            board.Put(t, fmt::format("u{}", i), static_cast<std::int64_t>(random() % spreads[(i + 1) % 4]));
        for (int i = 1; i < 400; i += 7)
            board.Put(t, fmt::format("u{}", i), board._ranks.at(fmt::format("u{}", i)));
        for (int i = 2; i < 400; i += 5)
            board.Remove(t, fmt::format("u{}", i));
        board.Remove(t, "nobody");
    });
    store->Read([&](IStoreTransaction& t) { board.ExpectCounted(t); });
    // Writes past the board, because the throw undoes the transaction and the map must not follow
    // it. The check after it fails if the counts kept the change to u0 or the loss of u3 when the
    // rows themselves went back.
    EXPECT_THROW(store->Write([&](IStoreTransaction& t) {
        t.PutDocument(BoardPlaces::Rows, "u0", "{}", 77, "");
        t.RemoveDocument(BoardPlaces::Rows, "u3");
        throw StoreError("on purpose");
    }),
                 StoreError);
    store->Read([&](IStoreTransaction& t) { board.ExpectCounted(t); });
}

TEST_P(BackendStoreTest, TheRowsOfABoardFromBeforeTheCountsAreCountedWhenTheStoreOpens) {
    TemporaryFolder folder;
    DiskFileSystem disk(folder.Path());
    // SQLite needs a real file here, since the test goes on to alter the database through a
    // connection of its own. Each call opens the same database again.
    const auto open = [&]() -> std::unique_ptr<IBackendStore> {
        if (GetParam() == StoreKind::Postgres)
            return Open();
        return std::make_unique<SqliteStore>(disk, "backend.sqlite", Clock);
    };
    BoardPlaces board;
    // The store is a temporary that ends with this statement, so it is closed before the schema is
    // taken back underneath it.
    open()->Write([&](IStoreTransaction& t) {
        for (int i = 0; i < 300; ++i)
            board.Put(t, fmt::format("u{}", i), std::int64_t{i} * 37 % 5000);
    });
    // As a database that a release without the counts made, at the schema's step before theirs.
    const std::string forget =
        "DROP TRIGGER rank_added ON documents; DROP TRIGGER rank_changed ON documents; "
        "DROP TRIGGER rank_removed ON documents; DROP TABLE rank_counts; DROP TABLE rank_levels;";
    // And the telemetry's holdings and the service's secrets, later steps on both.
    const std::string holdings = "DROP TABLE analytics_holdings; DROP TABLE crash_holdings; "
                                 "DROP INDEX analytics_events_by_sender; DROP INDEX crash_reports_by_sender; "
                                 "DROP TABLE secrets;";
    // Both branches take the tables back to an earlier state and then set the version that the
    // store reads when it opens; the two kinds number their steps separately. In PostgreSQL the
    // triggers have to go before count_ranks(), as a function that a trigger uses cannot be
    // dropped. A later schema step that makes something new needs its undoing here as well.
    if (GetParam() == StoreKind::Postgres) {
        // The steps after it go too, to be made again.
        TestDatabase::Execute(Stores.Connection(), forget + holdings +
                                                       "DROP FUNCTION count_ranks(); ALTER TABLE nodes DROP "
                                                       "COLUMN packed; DROP FUNCTION changes_after; "
                                                       "UPDATE schema_version SET version = 4");
    } else {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((folder.Path() / "backend.sqlite").c_str(), &db), SQLITE_OK);
        std::string sqlite = forget + holdings + "PRAGMA user_version = 2";
        // PostgreSQL names the table when it drops a trigger and SQLite does not accept that, so
        // "DROP TRIGGER rank_added ON documents" is cut to "DROP TRIGGER rank_added". The search
        // starts afresh after each cut until none is left.
        for (std::size_t on = sqlite.find(" ON documents"); on != std::string::npos; on = sqlite.find(" ON documents"))
            sqlite.erase(on, std::string_view(" ON documents").size());
        EXPECT_EQ(sqlite3_exec(db, sqlite.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    auto again = open();
    again->Read([&](IStoreTransaction& t) { board.ExpectCounted(t); });
    // Counting the old rows once is not enough; the counts must also follow later writes. u7 goes
    // from rank 259 to 4999 and u8 leaves.
    again->Write([&](IStoreTransaction& t) {
        board.Put(t, "u7", 4999);
        board.Remove(t, "u8");
    });
    again->Read([&](IStoreTransaction& t) { board.ExpectCounted(t); });
}

TEST_P(BackendStoreTest, AccountsKeepCredentialsAndTokensUntilRemoved) {
    auto store = Open();
    store->Write([](IStoreTransaction& t) {
        t.CreateAccount({"u1", "", 5});
        t.AddCredential("h-device", "device", "u1");
        // Tokens t0 to t3 are made at times 0 to 3. Keeping two of them ends t0 and t1, and a
        // second call finds nothing beyond the two and returns 0.
        for (int i = 0; i < 4; ++i)
            t.AddToken("t" + std::to_string(i), "u1", i);
        EXPECT_EQ(t.RemoveTokensBeyond("u1", 2), 2) << "the count tells the service to announce the ended tokens";
        EXPECT_EQ(t.RemoveTokensBeyond("u1", 2), 0);
    });
    store->Read([](IStoreTransaction& t) {
        EXPECT_EQ(t.Credential("h-device")->UserId, "u1");
        EXPECT_EQ(t.Providers("u1"), std::vector<std::string>{"device"});
        EXPECT_FALSE(t.TokenOwner("t1")) << "the oldest tokens end";
        EXPECT_EQ(t.TokenOwner("t3"), "u1");
    });
    // Only the account is named here; its credential and its remaining tokens have to go with it,
    // or a sign-in could still lead to a user who is gone.
    store->Write([](IStoreTransaction& t) { t.RemoveAccount("u1"); });
    store->Read([](IStoreTransaction& t) {
        EXPECT_FALSE(t.Account("u1"));
        EXPECT_FALSE(t.Credential("h-device"));
        EXPECT_FALSE(t.TokenOwner("t3"));
    });
}

// Nodes that start at once each make a secret and ask the store to keep it: one is kept, and every node is given that
// one, then and later.
TEST_P(BackendStoreTest, StoresThatKeepASecretAtOnceAllKeepTheSameOne) {
    const TemporaryFolder folder;
    DiskFileSystem disk(folder.Path());
    // Four stores over one folder and one clock stand for four nodes. Each thread uses a store of
    // its own, so the race is between stores and not within one.
    std::array<std::unique_ptr<IBackendStore>, 4> stores;
    for (auto& store : stores)
        store = Stores.Open(disk, Clock);
    for (int round = 0; round < 10; ++round) {
        const std::string name = fmt::format("key-{}", round);
        std::array<std::string, stores.size()> kept;
        // The barrier lets the writes go only once all four threads have arrived; otherwise the
        // first thread might be done before the last had started, and nothing would be contested.
        // A new name each round makes the race happen ten times.
        std::barrier start(static_cast<std::ptrdiff_t>(stores.size()));
        std::vector<std::thread> nodes;
        nodes.reserve(stores.size());
        for (std::size_t i = 0; i < stores.size(); ++i)
            nodes.emplace_back([&, i] {
                start.arrive_and_wait();
                // Each thread writes only its own element of kept, and the elements are read after
                // the joins, so they need no lock.
                stores[i]->Write(
                    [&](IStoreTransaction& t) { kept[i] = t.KeepSecret(name, fmt::format("made-by-{}", i)); });
            });
        for (std::thread& node : nodes)
            node.join();
        EXPECT_TRUE(kept[0].starts_with("made-by-")) << kept[0];
        for (const std::string& one : kept)
            EXPECT_EQ(one, kept[0]) << name;
        stores[1]->Write([&](IStoreTransaction& t) { EXPECT_EQ(t.KeepSecret(name, "later"), kept[0]); });
    }
}

/// So many of a sender's records, taken by the service at one time.
std::vector<KeptRecord> KeptRecords(const std::string& userId, int count, std::int64_t receivedMs) {
    // An id is made of the time and a counter, without the sender. Asking twice for the same
    // sender and time gives the same records, which is how a test sends something again, and two
    // senders with one time share their ids: player and gone below both have 2-0, and still count
    // apart.
    std::vector<KeptRecord> made;
    made.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        made.push_back({.Environment = "production",
                        .UserId = userId,
                        .Id = fmt::format("{}-{}", receivedMs, i),
                        .Name = "wave_start",
                        .ReceivedMs = receivedMs,
                        .Json = "{}"});
    return made;
}

// What a sender holds of a kept table follows its rows as they come, come again, pass their retention and go with
// the account: a full table makes room from the sender that holds the most now.
TEST_P(BackendStoreTest, AFullTableMakesRoomFromTheSenderThatHoldsTheMostNow) {
    auto store = Open();
    const auto keep = [&](const std::vector<KeptRecord>& kept, bool makeRoom) {
        std::int64_t dropped = 0;
        store->Write([&](IStoreTransaction& t) { dropped = t.Keep(KeptKind::AnalyticsEvent, kept, makeRoom).Dropped; });
        return dropped;
    };
    const auto count = [&](const std::string& userId) {
        std::int64_t held = 0;
        store->Read([&](IStoreTransaction& t) {
            held = std::ranges::count(t.Kept(KeptKind::AnalyticsEvent, "production", 0, 100, ""), userId,
                                      &KeptRecord::UserId);
        });
        return held;
    };
    keep(KeptRecords("flood", 30, 1), false);
    keep(KeptRecords("flood", 10, 3), false);
    keep(KeptRecords("flood", 10, 3), false); // sent again, and holds no more
    keep(KeptRecords("player", 25, 2), false);
    keep(KeptRecords("gone", 60, 2), false);
    // Only the flood's 30 records of time 1 are older than 2, as the bound itself is kept. The
    // rows of gone have already left by then and are not in the number.
    store->Write([](IStoreTransaction& t) {
        t.RemoveKeptOf("gone");
        EXPECT_EQ(t.RemoveKeptBefore(KeptKind::AnalyticsEvent, 2), 30);
    });
    // The flood holds 10 now, the player 25.
    EXPECT_EQ(keep(KeptRecords("new", 12, 4), true), 12);
    EXPECT_EQ(count("player"), 13);
    EXPECT_EQ(count("flood"), 10);
    // The table holds 35: player 13, flood 10, new 12. Of the 30 that go, 12 are the earlier
    // records of new, and the other 18 come from the player and the flood, which leaves 23 - 18 =
    // 5 between them.
    EXPECT_EQ(keep(KeptRecords("new", 30, 5), true), 30) << "from each in turn as it holds the most";
    EXPECT_EQ(count("new"), 30) << "the new of one sender make room from its own, but never the new";
    EXPECT_EQ(count("player") + count("flood"), 5);
}

// A sender's holding goes once nothing is left of it, whether the retention took its rows or a full table's room did
// (gone at the retention's next run): every account that ever sent telemetry would otherwise keep a row for ever.
TEST_P(BackendStoreTest, AHoldingThatNothingIsLeftOfGoes) {
    const TemporaryFolder folder;
    DiskFileSystem disk(folder.Path());
    // The SQLite store is put on the disk instead of in the fixture's memory files, so that a
    // second connection can open its file and look at the table.
    const std::unique_ptr<IBackendStore> store =
        GetParam() == StoreKind::Postgres ? Open() : std::make_unique<SqliteStore>(disk, "backend.sqlite", Clock);
    // Read past the store, as it keeps them to itself.
    const auto holders = [&](KeptKind kind) {
        const std::string sql = fmt::format("SELECT user_id FROM {}_holdings ORDER BY user_id",
                                            kind == KeptKind::AnalyticsEvent ? "analytics" : "crash");
        std::vector<std::string> users;
        if (GetParam() == StoreKind::Postgres) {
            PGconn* db = PQconnectdb(Stores.Connection().c_str());
            PGresult* result = PQexec(db, sql.c_str());
            EXPECT_EQ(PQresultStatus(result), PGRES_TUPLES_OK) << PQerrorMessage(db);
            // The values belong to the result, so they are copied out before PQclear frees them. A
            // failed query would give no rows and look like an empty table, which is why its
            // status is checked first.
            for (int row = 0; row < PQntuples(result); ++row)
                users.emplace_back(PQgetvalue(result, row, 0));
            PQclear(result);
            PQfinish(db);
            return users;
        }
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open((folder.Path() / "backend.sqlite").c_str(), &db), SQLITE_OK);
        // sqlite3_exec calls this once for each row and stops the query at any return other than
        // 0. It takes a plain function pointer, so the lambda captures nothing and gets the vector
        // through the first argument.
        const auto add = [](void* into, int, char** values, char**) {
            static_cast<std::vector<std::string>*>(into)->emplace_back(values[0]);
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), add, &users, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
        return users;
    };
    for (const KeptKind kind : {KeptKind::AnalyticsEvent, KeptKind::CrashReport}) {
        SCOPED_TRACE(kind == KeptKind::AnalyticsEvent ? "analytics events" : "crash reports");
        const auto keep = [&](const std::string& userId, int count, std::int64_t receivedMs, bool makeRoom) {
            store->Write([&](IStoreTransaction& t) { t.Keep(kind, KeptRecords(userId, count, receivedMs), makeRoom); });
        };
        keep("old", 3, 1, false);
        keep("flood", 4, 3, false);
        keep("player", 1, 3, false);
        store->Write([&](IStoreTransaction& t) { EXPECT_EQ(t.RemoveKeptBefore(kind, 2), 3); });
        EXPECT_EQ(holders(kind), (std::vector<std::string>{"flood", "player"})) << "the retention emptied the old";
        // Four records have to go. The flood falls from 4 to 1 and is then level with the player,
        // and the test expects the last one to come from the flood too, so that its holding is
        // empty.
        keep("new", 4, 4, true); // from the flood, all of it
        // No row is older than 2, so the result is 0, but the call is still needed: it is this run
        // that clears away the flood's empty holding.
        store->Write([&](IStoreTransaction& t) { EXPECT_EQ(t.RemoveKeptBefore(kind, 2), 0); });
        EXPECT_EQ(holders(kind), (std::vector<std::string>{"new", "player"}))
            << "a full table's room emptied the flood";
    }
}

TEST_P(BackendStoreTest, AFailedTransactionLeavesNothingAndChangesAreHeardOnce) {
    auto store = Open();
    // Taken before the writes, so the feed holds just what follows. Changes moves the cursor past
    // what it returns, which is why the second read at the end is empty.
    std::int64_t cursor = store->LatestChange();
    // The change is announced inside the transaction that fails, so it has to vanish together with
    // the node. If announcements outlived a rollback, "a" would be heard beside "b".
    EXPECT_THROW(store->Write([](IStoreTransaction& t) {
        t.SetNode("a", "1");
        t.Changed("a");
        throw StoreError("on purpose");
    }),
                 StoreError);
    store->Write([](IStoreTransaction& t) {
        t.SetNode("b", "2");
        t.Changed("b");
    });
    store->Read([](IStoreTransaction& t) { EXPECT_FALSE(t.Node("a")); });
    EXPECT_EQ(store->Changes(cursor), std::vector<std::string>{"b"});
    EXPECT_TRUE(store->Changes(cursor).empty());
}

TEST_P(BackendStoreTest, WritesOutliveTheStoreAndAreHeardByAnother) {
    std::int64_t cursor = 0;
    {
        auto store = Open();
        // The cursor is a plain number that outlives the store it came from, and the store opened
        // next must go on from it.
        cursor = store->LatestChange();
        store->Write([](IStoreTransaction& t) {
            t.SetNode("kept", "1");
            t.SetJobRun("purge", 7);
            t.Changed("kept");
        });
    }
    auto again = Open();
    again->Read([](IStoreTransaction& t) {
        EXPECT_EQ(t.Node("kept"), "1");
        EXPECT_EQ(t.JobRun("purge"), 7);
    });
    EXPECT_EQ(again->Changes(cursor), std::vector<std::string>{"kept"});
}

TEST_P(BackendStoreTest, PostgresWakesTheOtherNodesAndSaysWhenItsChannelWasLost) {
    if (GetParam() != StoreKind::Postgres)
        GTEST_SKIP() << "the change channel is PostgreSQL's";
    PostgresStore listening(Stores.Connection(), 1);
    auto writer = Open();
    using Wake = PostgresStore::Wake;
    using namespace std::chrono_literals;
    // The quiet wait comes first, to show that opening the two stores leaves no wake behind that
    // the next check could take for a change.
    EXPECT_EQ(listening.AwaitChange(50ms), Wake::TimedOut);
    writer->Write([](IStoreTransaction& t) { t.Changed("a/b"); });
    EXPECT_EQ(listening.AwaitChange(2000ms), Wake::Changed);
    writer->Write([](IStoreTransaction& t) { t.SetNode("x", "1"); });
    EXPECT_EQ(listening.AwaitChange(50ms), Wake::TimedOut) << "a write without a change wakes nobody";
    int ownChanges = 0;
    // The callback runs while Write is still in progress, so the count can be checked as soon as
    // the write returns, without waiting on the channel.
    listening.OnOwnChange([&ownChanges] { ++ownChanges; });
    listening.Write([](IStoreTransaction& t) { t.SetNode("x", "2"); });
    EXPECT_EQ(ownChanges, 0);
    listening.Write([](IStoreTransaction& t) { t.Changed("a/own"); });
    EXPECT_EQ(ownChanges, 1) << "its node hears of its own changes as they commit";
    EXPECT_EQ(listening.AwaitChange(200ms), Wake::TimedOut) << "and not again on the channel";
    writer->Write([](IStoreTransaction& t) { t.Changed("a/b"); });
    EXPECT_EQ(listening.AwaitChange(2000ms), Wake::Changed) << "and still hears the others' after them";

    // The database drops the listening connection, as a restart of it would.
    TestDatabase::Execute(Stores.Connection(),
                          "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE query LIKE 'LISTEN%'");
    // The loss may not show in the first wait, so up to five are allowed. Reconnected has to be
    // told apart from Changed because PostgreSQL does not keep notifications for a session that is
    // not listening: after it, a node must read the feed to learn what it missed.
    Wake wake = Wake::TimedOut;
    for (int i = 0; i < 5 && wake != Wake::Reconnected; ++i)
        wake = listening.AwaitChange(200ms);
    EXPECT_EQ(wake, Wake::Reconnected);
    writer->Write([](IStoreTransaction& t) { t.Changed("a/c"); });
    EXPECT_EQ(listening.AwaitChange(2000ms), Wake::Changed);
}

TEST_P(BackendStoreTest, PostgresGoesOnOnNewConnectionsOnceTheDatabaseEndedEverySession) {
    if (GetParam() != StoreKind::Postgres)
        GTEST_SKIP() << "a file has no sessions to lose";
    PostgresStore store(Stores.Connection(), 3);
    store.Write([](IStoreTransaction& t) { t.SetNode("before", "1"); });
    // Ends all sessions on this database but the one that runs the statement, which would
    // otherwise cut itself off before it was done.
    const auto endEverySession = [&] {
        TestDatabase::Execute(Stores.Connection(), "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE "
                                                   "datname = current_database() AND pid <> pg_backend_pid()");
    };
    const auto read = [&](const std::string& path) {
        std::optional<std::string> value;
        store.Read([&](IStoreTransaction& t) { value = t.Node(path); });
        return value;
    };

    // As when the database restarts: a read goes again on a new connection, and so every read succeeds.
    endEverySession();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(read("before"), "1") << "read " << i;

    // A write that finds its connection lost fails, as its commit may have reached the database, and is not sent
    // again; every later one goes on a new connection, and so do the reads of what it wrote.
    endEverySession();
    // At most one of the five writes may fail, and that is the first to meet a dead session. The
    // last one, after4, must therefore be stored, and the read below relies on it.
    int failed = 0;
    for (int i = 0; i < 5; ++i) {
        try {
            store.Write([&](IStoreTransaction& t) {
                t.SetNode("after" + std::to_string(i), "2");
                t.Changed("after");
            });
        } catch (const StoreError&) {
            ++failed;
        }
    }
    EXPECT_LE(failed, 1) << "only the write that met the lost session fails";
    EXPECT_EQ(read("after4"), "2");
    // Cursor 0 asks for the feed from its beginning, where the writes that succeeded have
    // announced "after".
    std::int64_t cursor = 0;
    EXPECT_FALSE(store.Changes(cursor).empty()) << "the feed reads again too";
}

TEST_P(BackendStoreTest, AChangeThatCommitsAfterALaterNumberedOneIsStillHeardOnce) {
    if (GetParam() != StoreKind::Postgres)
        GTEST_SKIP() << "SQLite writes one transaction at a time";
    auto store = Open();
    std::int64_t cursor = store->LatestChange();
    // The two promises fix the order: the late change takes its number and stays uncommitted, the
    // early one takes a higher number, commits and is read, and only then may the late one commit.
    // A reader that remembered only the highest number seen would pass over the late change for
    // good.
    std::promise<void> numbered;
    std::promise<void> release;
    std::thread late([&] {
        store->Write([&](IStoreTransaction& t) {
            t.Changed("late");
            (void)t.Node("x"); // the change has its number once the database has run it
            numbered.set_value();
            release.get_future().wait();
        });
    });
    numbered.get_future().wait();
    store->Write([](IStoreTransaction& t) { t.Changed("early"); });
    EXPECT_EQ(store->Changes(cursor), std::vector<std::string>{"early"});
    // Released only after the early change was read. The cursor must by now be past "early" and
    // still open for "late", so the next read gives the late one alone.
    release.set_value();
    late.join();
    EXPECT_EQ(store->Changes(cursor), std::vector<std::string>{"late"});
    EXPECT_TRUE(store->Changes(cursor).empty());
}

// Runs every BackendStoreTest once for each kind of store; without a cluster the PostgreSQL half
// is skipped in SetUp.
INSTANTIATE_TEST_SUITE_P(Stores, BackendStoreTest, testing::Values(StoreKind::Sqlite, StoreKind::Postgres), StoreName);

TEST(SqliteStoreTest, AFileThatIsNoDatabaseIsMovedAsideAndANewOneMade) {
    for (const bool onDisk : {false, true}) {
        SCOPED_TRACE(onDisk ? "on the disk" : "in memory");
        ManualClock clock;
        MemoryFileSystem memory;
        TemporaryFolder folder;
        DiskFileSystem disk(folder.Path());
        // The two file systems are different types, and the conditional needs a common one.
        // Casting one branch to the interface lets the other convert to it, and files then refers
        // to the chosen object, not to a copy.
        IFileSystem& files = onDisk ? static_cast<IFileSystem&>(disk) : memory;
        files.Write("backend.sqlite", "this is no database, only some text that is long enough to look like a header");
        SqliteStore store(files, "backend.sqlite", clock);
        store.Write([](IStoreTransaction& t) { t.SetNode("a", "1"); });
        // Exactly one file is set aside, and its text is still there to be looked at. The write
        // before this shows that the new database is already in use by then.
        ASSERT_EQ(files.List("unreadable").size(), 1u);
        EXPECT_EQ(files.Read(files.List("unreadable")[0])->substr(0, 10), "this is no");
    }
}

TEST(SqliteStoreTest, ACommitWhoseImageCannotBeWrittenIsRefusedAndWrittenByTheNextWrite) {
    // As on a full disk: the store is unavailable, not damaged, and loses nothing that it kept.
    ManualClock clock;
    MemoryFileSystem memory;
    {
        // The scope ends the first store before the next one opens, so the last check can only be
        // met from what reached the file system.
        SqliteStore store(memory, "backend.sqlite", clock);
        memory.SetFull(true);
        // The refusal says that the image was not written, not that the change was undone. "late"
        // stays in the store, and the empty write below carries it out once there is room again.
        // Whoever catches StoreUnavailable must not take the write as gone.
        EXPECT_THROW(store.Write([](IStoreTransaction& t) { t.SetNode("late", "1"); }), StoreUnavailable);
        memory.SetFull(false);
        store.Write([](IStoreTransaction&) {});
    }
    SqliteStore(memory, "backend.sqlite", clock).Read([](IStoreTransaction& t) { EXPECT_EQ(t.Node("late"), "1"); });
}

TEST(SqliteStoreTest, ACommittedWriteIsOnTheDiskWhenItReturns) {
    // A second connection reads the file as a new process would after a kill: what the first committed is there.
    ManualClock clock;
    TemporaryFolder folder;
    DiskFileSystem disk(folder.Path());
    SqliteStore writer(disk, "backend.sqlite", clock);
    writer.Write([](IStoreTransaction& t) { t.SetNode("answered", "1"); });
    // The writer is still open here, so nothing that its closing might write can help: the reader
    // sees just what the finished Write left in the file.
    SqliteStore reader(disk, "backend.sqlite", clock);
    reader.Read([](IStoreTransaction& t) { EXPECT_EQ(t.Node("answered"), "1"); });
}

TEST(SqliteStoreTest, EveryAnsweredWriteSurvivesAKillAtAnyMoment) {
    TemporaryFolder folder;
    // All rounds use one folder, so each later child opens a database whose last writer was
    // killed. The round is part of each key, which keeps the rounds' nodes apart.
    for (int round = 0; round < 5; ++round) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The writer: each write is answered (told to the parent) only once the store returned.
            close(pipe[0]);
            ManualClock clock;
            DiskFileSystem disk(folder.Path());
            SqliteStore store(disk, "backend.sqlite", clock);
            // Has no end of its own: the writer goes on until it is killed, or leaves if it can no
            // longer tell the parent. The number goes into the pipe after Write returns, so each
            // number the parent reads stands for a finished write.
            for (int i = 0;; ++i) {
                const std::string key = fmt::format("r{}/n{:06}", round, i);
                store.Write([&](IStoreTransaction& t) {
                    // Lengths run from 2000 to 2499 and the text is all x, so that a torn value
                    // can be told from a whole one.
                    t.SetNode(key, std::string(2000 + i % 500, 'x'));
                    t.Changed(key);
                });
                if (write(pipe[1], &i, sizeof i) != sizeof i)
                    _exit(1);
            }
        }
        // While the parent held this end open, the read loop below would never see the end of the
        // pipe and would wait for ever once the numbers ran out.
        close(pipe[1]);
        // The delay grows by round, 20, 37, 54, 71 and 88 ms, so that the kill falls at different
        // points of the child's work.
        usleep(20000 + round * 17000);
        kill(child, SIGKILL);
        // Stays -1 if the child was killed before it answered anything, and then no write is
        // demanded below.
        int answered = -1;
        for (int i = 0; read(pipe[0], &i, sizeof i) == sizeof i;)
            answered = i;
        close(pipe[0]);
        // Reaps the child, so it is certain to have ended, and to have let go of the file, before
        // the parent opens the same database.
        waitpid(child, nullptr, 0);
        ManualClock clock;
        DiskFileSystem disk(folder.Path());
        SqliteStore store(disk, "backend.sqlite", clock);
        store.Read([&](IStoreTransaction& t) {
            // Checks only up to the last number told. One more write may have been committed just
            // before the kill and not told, which is allowed, so the loop after this looks at
            // whatever is there and asks only that it be whole.
            for (int i = 0; i <= answered; ++i)
                ASSERT_TRUE(t.Node(fmt::format("r{}/n{:06}", round, i))) << "write " << i << " of round " << round;
            // Nothing half-written: what is there is whole.
            for (const auto& [path, value] : t.NodesBelow(fmt::format("r{}", round)))
                EXPECT_EQ(value, std::string(value.size(), 'x'));
        });
        EXPECT_TRUE(disk.List("unreadable").empty());
    }
}

/// Work done in a process of its own, as the operators' tool or a second server does on the same file. The child is
/// forked before the test opens the store, as no SQLite connection may cross a fork, and waits for Start. It may tell
/// the test numbers as it goes (how far it has come), which Told gives.
class OtherProcess {
public:
    using Tell = std::function<void(int)>;

    // One pipe carries the word to start, the other carries numbers back. Each side closes the
    // ends that it does not use, so that the end of the other process shows as the end of the
    // pipe.
    explicit OtherProcess(const std::function<void(const Tell& tell)>& work) {
        int start[2];
        int told[2];
        EXPECT_EQ(pipe(start), 0);
        EXPECT_EQ(pipe(told), 0);
        _child = fork();
        if (_child == 0) {
            close(start[1]);
            close(told[0]);
            char go = 0;
            // Reads nothing if the parent ends without having called Start, and the child then
            // leaves without doing the work.
            if (read(start[0], &go, 1) != 1)
                _exit(2);
            // The child is a copy of the test and must not return into it. It leaves through
            // _exit, which also skips the exit handlers and the flushing of buffers inherited from
            // the parent. An exception becomes exit code 1, which Finished reports as false.
            try {
                work([&](int value) {
                    if (write(told[1], &value, sizeof value) != sizeof value)
                        _exit(3);
                });
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        close(start[0]);
        close(told[1]);
        _start = start[1];
        _told = told[0];
        // Lets Told take what is there and return at once; a read from an empty pipe would
        // otherwise wait for the child.
        fcntl(_told, F_SETFL, O_NONBLOCK);
    }
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;
    // A failed assertion leaves a test early, perhaps with the child still waiting or at work. It
    // is killed and reaped here, so it neither outlives the test nor goes on writing to the
    // folder.
    ~OtherProcess() {
        close(_told);
        if (!_ended) {
            kill(_child, SIGKILL);
            waitpid(_child, nullptr, 0);
        }
    }

    // To be called once, as it closes the pipe behind it. Without it the child waits for its byte,
    // so Finished would wait without end.
    void Start() {
        EXPECT_EQ(write(_start, "g", 1), 1);
        close(_start);
    }
    /// The last number that it told, or -1.
    int Told() {
        // Reads until the pipe is empty and keeps the last number. If nothing new has come, the
        // former answer stands.
        for (int value = 0; read(_told, &value, sizeof value) == sizeof value;)
            _last = value;
        return _last;
    }
    bool Running() {
        // A child can be reaped only once. The first call that finds it ended keeps its status,
        // and _ended stops later calls, Finished and the destructor from waiting on that process
        // id again.
        if (!_ended && waitpid(_child, &_status, WNOHANG) == _child)
            _ended = true;
        return !_ended;
    }
    /// Waits for its end; whether it did all its work.
    bool Finished() {
        if (!_ended && waitpid(_child, &_status, 0) == _child)
            _ended = true;
        // True only for a normal exit with code 0: a child that was killed by a signal, or that
        // left through one of the error codes above, did not finish its work.
        return _ended && WIFEXITED(_status) && WEXITSTATUS(_status) == 0;
    }

private:
    pid_t _child = -1;
    int _start = -1;
    int _told = -1;
    int _last = -1;
    int _status = 0;
    bool _ended = false;
};

std::function<void(IStoreTransaction&)> Change(const std::string& what) {
    // Captures the name by value, as the returned function is run after the argument may be gone.
    return [what](IStoreTransaction& t) {
        t.SetNode(what, "1");
        t.Changed(what);
    };
}

TEST(SqliteStoreTest, AFeedReadAgainAndAgainHearsEveryWriterOfTheFileOnce) {
    ManualClock clock;
    TemporaryFolder folder;
    DiskFileSystem disk(folder.Path());
    SqliteStore store(disk, "backend.sqlite", clock);
    // A second connection to the same file in this process. What it commits never passes through
    // the first store, which has to find it in the file.
    SqliteStore other(disk, "backend.sqlite", clock);
    using Changes = std::vector<std::string>;
    std::int64_t cursor = store.LatestChange();
    EXPECT_TRUE(store.Changes(cursor).empty());
    other.Write(Change("theirs"));
    EXPECT_EQ(store.Changes(cursor), Changes{"theirs"}) << "another connection's commit";
    EXPECT_TRUE(store.Changes(cursor).empty());
    store.Write(Change("mine"));
    EXPECT_EQ(store.Changes(cursor), Changes{"mine"});
    other.Write([](IStoreTransaction& t) { t.SetNode("quiet", "1"); });
    EXPECT_TRUE(store.Changes(cursor).empty()) << "a write that names nothing";

    // Two services on one store read the feed each from a cursor of its own.
    std::int64_t second = store.LatestChange();
    // A read through one cursor must not use the change up for the other, even though both go
    // through the same store object.
    other.Write(Change("both"));
    EXPECT_EQ(store.Changes(cursor), Changes{"both"});
    EXPECT_EQ(store.Changes(second), Changes{"both"}) << "the second reader, after the first has read";
    EXPECT_TRUE(store.Changes(second).empty());
    EXPECT_TRUE(store.Changes(cursor).empty());
}

TEST(SqliteStoreTest, EveryChangeThatOtherProcessesCommittedIsHeardByTheNextRead) {
    // Two writers, as two nodes of a server on one file, so that commits also land while a read is under way.
    constexpr int Writes = 200;
    constexpr std::array Writers{"a", "b"};
    TemporaryFolder folder;
    std::vector<std::unique_ptr<OtherProcess>> writers;
    writers.reserve(Writers.size());
    // Both writers are forked before the parent opens its own store. They wait for Start, so the
    // cursor below is taken before their first commit.
    for (const char* name : Writers)
        writers.push_back(std::make_unique<OtherProcess>([&folder, name](const OtherProcess::Tell& committed) {
            ManualClock clock;
            DiskFileSystem disk(folder.Path());
            SqliteStore store(disk, "backend.sqlite", clock);
            for (int i = 0; i < Writes; ++i) {
                store.Write(Change(fmt::format("{}/{:03}", name, i)));
                committed(i);
            }
        }));
    ManualClock clock;
    DiskFileSystem disk(folder.Path());
    SqliteStore store(disk, "backend.sqlite", clock);
    std::int64_t cursor = store.LatestChange();
    std::map<std::string, std::vector<std::string>> heard;
    const auto read = [&] {
        std::vector<int> committed;
        committed.reserve(writers.size());
        // The numbers are taken before the feed is read, and the order matters: what was told by
        // now was committed by now, so this read must return it. Asked for afterwards, they could
        // include a commit that came too late for the read.
        for (const auto& writer : writers)
            committed.push_back(writer->Told());
        for (const std::string& change : store.Changes(cursor))
            heard[change.substr(0, 1)].push_back(change);
        // A told number i stands for i + 1 changes, as counting starts at 0: after 5 there must be
        // at least 6, and after -1 none. More may be there, as a commit can land before its number
        // is told.
        for (std::size_t w = 0; w < writers.size(); ++w)
            ASSERT_GE(static_cast<int>(heard[Writers[w]].size()), committed[w] + 1)
                << "a change of " << Writers[w] << " committed before the read began";
    };
    read();
    for (const auto& writer : writers)
        writer->Start();
    // As the game reads it each frame, only more often, so that reads fall between and beside the commits.
    while (std::ranges::any_of(writers, [](const auto& writer) { return writer->Running(); }) &&
           !testing::Test::HasFatalFailure())
        read();
    for (const auto& writer : writers)
        ASSERT_TRUE(writer->Finished());
    // The last commits may fall between the final turn of the loop and the end of the writers, so
    // one more read gathers them.
    read();
    for (const char* name : Writers) {
        // The exact count rules out a change that was lost or heard twice, and the comparison by
        // position rules out one that came out of order.
        ASSERT_EQ(heard[name].size(), std::size_t{Writes}) << name;
        for (int i = 0; i < Writes; ++i)
            EXPECT_EQ(heard[name][static_cast<std::size_t>(i)], fmt::format("{}/{:03}", name, i)) << "once, in order";
    }
}

TEST(SqliteStoreTest, AMessageThatTheOperatorsToolPostsReachesTheGamesListenerAtTheNextPoll) {
    constexpr std::int64_t Now = 1796904000000;
    TemporaryFolder folder;
    // Forked before the store below is opened, and held back until the listener has had its first
    // answers. The message expires 60000 past Now, so it falls within the query that starts at
    // Now.
    OtherProcess tool([&](const OtherProcess::Tell&) {
        ManualClock clock;
        DiskFileSystem disk(folder.Path());
        SqliteStore store(disk, "backend.sqlite", clock);
        OperatorInbox::Post(store,
                            {fmt::format(R"({{"type":200,"expirationTimestamp":{}}})", Now + 60000), "production",
                             std::nullopt, nullptr, "from-the-tool"},
                            Now);
    });
    ManualClock clock;
    SeededEntropy entropy{7};
    DiskFileSystem disk(folder.Path());
    SqliteStore store(disk, "backend.sqlite", clock);
    BackendServer server(clock, entropy, store, ServerConfig{});
    const std::string token = server.SignIn({"device", std::string(64, 'a')}).Token;
    std::vector<ListenSnapshot> heard;
    server.Listen({ListenKind::DocumentQuery, "production-global-inbox", "expirationTimestamp", Now, 50}, token,
                  [&](const ListenSnapshot& snapshot) { heard.push_back(snapshot); });
    // The first Poll delivers the state at the start, an empty list. Only from then on does a
    // further snapshot mean that something changed.
    server.Poll();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Json, "[]");
    server.Poll();
    EXPECT_EQ(heard.size(), 1u) << "nothing changed";
    tool.Start();
    // Waiting for the tool to end makes sure that its message is committed before the poll, so a
    // single Poll must bring it.
    ASSERT_TRUE(tool.Finished());
    server.Poll();
    ASSERT_EQ(heard.size(), 2u);
    ASSERT_TRUE(heard[1].Json);
    EXPECT_NE(heard[1].Json->find("from-the-tool"), std::string::npos);
    // Polling again without a change must stay silent; otherwise the game would get the same
    // message once more each time.
    server.Poll();
    EXPECT_EQ(heard.size(), 2u);
}

} // namespace
} // namespace brackwold
