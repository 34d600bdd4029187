/*
 * Runs the backend service against a SQLite and a PostgreSQL store, on a manual clock and seeded
 * entropy, so that a test decides how time passes. Fixture opens the store, and Server builds the
 * service from config at its first use; a test therefore sets config first, and resets server to
 * start the service anew on the same data. The tests sign in, call functions, use database paths
 * and listen, and look into the store itself for what the answers do not show. Listeners hear
 * their snapshots in Poll, which also runs due jobs until a host takes these over.
 */
#include "backend/backend_server.h"
#include "backend/json_scan.h"
#include "backend/protocol/purchase_messages.h"
#include "backend/store/sqlite_store.h"
#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "base/crypto/entropy.h"
#include "base/crypto/signature.h"
#include "base/files/memory_file_system.h"
#include "base/json/data_error.h"
#include "base/log/log.h"
#include "base/records/serialization.h"
#include "base/time/manual_clock.h"
#include "tests/backend/support/service_on_store.h"

#include <barrier>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace brackwold {
namespace {

// Both are 64 characters long. The tests below show that a secret of 40 is taken too, and that the
// five letters of "short" are refused.
const std::string Secret(64, 'a');
const std::string OtherSecret(64, 'b');

// The content goes between quotes just as it is, so a caller has to put a backslash before each
// quote of its own, as the raw strings below do. Empty content becomes a bare null.
std::string Envelope(std::string_view content, std::string_view environment = "development") {
    return fmt::format(R"({{"version":1,"environment":"{}","platform":"editor","content":{}}})", environment,
                       content.empty() ? "null" : fmt::format("\"{}\"", content));
}

// The savegame is put in unescaped as well, which lets a test send bytes that are not valid text.
// The metadata is the same each time, so that it can be compared when it is read back.
std::string CloudSave(std::string_view savegame) {
    return fmt::format(R"({{"Metadata":{{"SavegameId":"s1","SavegameVersion":84,"ForceLoad":false}},)"
                       R"("SavegameJsonString":"{}"}})",
                       savegame);
}

struct Fixture : testing::TestWithParam<StoreKind> {
    void SetUp() override {
        // The skip also leaves SetUp, before a store is opened. A run without PostgreSQL thus
        // still tests SQLite and does not fail.
        if (!stores.Prepare(GetParam()))
            GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
        store = stores.Open(files, clock);
        // The store's one bundle. Tests below rely on its name, and the schedule test on its exact
        // content, from which it computes the hash.
        bundles.Write("run.bundle", "baked");
    }

    // Builds the service at the first call and gives the same one from then on. After
    // server.reset() the next call starts another on the same store, which is how the tests play a
    // restart. If the constructor throws, server stays null and the next call tries again.
    BackendServer& Server() {
        if (!server)
            server = std::make_unique<BackendServer>(clock, entropy, *store, config, &bundles);
        return *server;
    }

    std::string SignIn(const std::string& secret = Secret) { return Server().SignIn({"device", secret}).Token; }

    // None stands for an action that returned. An exception of another type than FunctionsError is
    // not caught here and so fails the test.
    CallableStatusCode CodeOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const FunctionsError& error) {
            return error.Code;
        }
        return CallableStatusCode::None;
    }

    // The order matters: the server is built on the clock, the entropy, the bundles and the store,
    // and members are destroyed from the last to the first, so the server goes before what it
    // uses.
    ManualClock clock;
    SeededEntropy entropy{7};
    MemoryFileSystem files, bundles;
    TestStores stores;
    std::unique_ptr<IBackendStore> store;
    ServerConfig config;
    std::unique_ptr<BackendServer> server;
};

using BackendServerTest = Fixture;

// Sends a table of bad requests to one service and compares the code of each. Reads afterwards
// show that neither a deletion entry nor a save was written, and a last loop uses up the rate
// limit.
TEST_P(BackendServerTest, EachBadRequestHasItsAnswerAndWritesNothing) {
    // High enough for the calls of the table, and lower than the 60 that the loop at the end may
    // make.
    config.Limits.CallsPerMinute = 50;
    const std::string token = SignIn();
    const std::string other = Server().SignIn({"device", OtherSecret}).UserId;
    const std::string mine = Server().Reload(token)->UserId;
    // Where an accepted deletion request would leave its entry. It has to be missing still at the
    // end.
    const std::string queue = "development/account-deletion/queue/" + mine;
    const auto call = [&](std::string_view function, const std::string& request, std::string_view with) {
        return CodeOf([&] { Server().Call(function, request, with); });
    };
    // Acts with the first account's token whatever the path, so a path with the other account's id
    // in it is a reach across accounts.
    const auto database = [&](DatabaseVerb verb, const std::string& path, std::optional<std::string> value) {
        return CodeOf([&] { Server().Database({verb, path, std::move(value)}, token); });
    };
    const std::string deletion = R"({\"DeleteAccountReason\":1})";
    // The request is kept as a function, so nothing is sent until the loop below. What names the
    // case when it fails.
    struct Case {
        const char* What;
        std::function<CallableStatusCode()> Send;
        CallableStatusCode Expected;
    };
    const Case cases[] = {
        {"an unknown function", [&] { return call("users-nothing", Envelope("{}"), token); },
         CallableStatusCode::NotFound},
        {"an envelope that is no JSON", [&] { return call("account-requestAccountDeletion", "{\"version\":", token); },
         CallableStatusCode::InvalidArgument},
        {"an unknown environment",
         [&] { return call("account-requestAccountDeletion", Envelope(deletion, "staging"), token); },
         CallableStatusCode::InvalidArgument},
        {"content that is no JSON", [&] { return call("account-requestAccountDeletion", Envelope("{\\\"De"), token); },
         CallableStatusCode::InvalidArgument},
        {"a reason out of range",
         [&] { return call("account-requestAccountDeletion", Envelope(R"({\"DeleteAccountReason\":5})"), token); },
         CallableStatusCode::InvalidArgument},
        {"no sign-in", [&] { return call("account-requestAccountDeletion", Envelope(deletion), ""); },
         CallableStatusCode::Unauthenticated},
        {"a token that was never given",
         [&] { return call("account-requestAccountDeletion", Envelope(deletion), std::string(64, 'f')); },
         CallableStatusCode::Unauthenticated},
        {"a call over 64 KB",
         [&] {
             // 70,000 characters put the call over the bound whether a KB is taken as 1,000 or as
             // 1,024 bytes.
             return call("users-updateUserMetaData",
                         Envelope(fmt::format(R"({{\"DeviceId\":\"{}\"}})", std::string(70000, 'd'))), token);
         },
         CallableStatusCode::ResourceExhausted},
        {"another player's save",
         [&] { return database(DatabaseVerb::Get, "development/cloudSave/" + other + "/Savegame", {}); },
         CallableStatusCode::PermissionDenied},
        {"a write to another player's save",
         [&] { return database(DatabaseVerb::Set, "development/cloudSave/" + other + "/Savegame", CloudSave("{}")); },
         CallableStatusCode::PermissionDenied},
        {"a write of the deletion entry", [&] { return database(DatabaseVerb::Set, queue, "{}"); },
         CallableStatusCode::PermissionDenied},
        {"another player's deletion entry",
         [&] { return database(DatabaseVerb::Get, "development/account-deletion/queue/" + other, {}); },
         CallableStatusCode::PermissionDenied},
        {"a removal of another player's deletion entry",
         [&] { return database(DatabaseVerb::Remove, "development/account-deletion/queue/" + other, {}); },
         CallableStatusCode::PermissionDenied},
        {"another player's social document",
         [&] { return CodeOf([&] { Server().GetDocument("development-social/" + other, token); }); },
         CallableStatusCode::PermissionDenied},
        {"a schedule entry by a player",
         [&] {
             // The entry has the form of a good one and its bundle exists, so what is refused is
             // the caller, who is not among config.Operators.
             return database(DatabaseVerb::Set, "development/offer-list/schedule/Linux",
                             R"({"uri":"bundles/run.bundle","hash":"00000000000000000000000000000000","crc":1})");
         },
         CallableStatusCode::PermissionDenied},
        {"a path that is no path", [&] { return database(DatabaseVerb::Get, "development//x", {}); },
         CallableStatusCode::InvalidArgument},
        {"a save that is no JSON",
         [&] { return database(DatabaseVerb::Set, "development/cloudSave/" + mine + "/Savegame", "{\"Metadata\":"); },
         CallableStatusCode::InvalidArgument},
        {"a save without its metadata",
         [&] { return database(DatabaseVerb::Set, "development/cloudSave/" + mine + "/Savegame", R"({"a":1})"); },
         CallableStatusCode::InvalidArgument},
        {"a save whose text is no UTF-8",
         [&] {
             // The bytes FF and FE occur nowhere in valid UTF-8.
             return database(DatabaseVerb::Set, "development/cloudSave/" + mine + "/Savegame", CloudSave("\xFF\xFE"));
         },
         CallableStatusCode::InvalidArgument},
        {"a path that is no UTF-8",
         [&] { return database(DatabaseVerb::Get, "development/adventures/\xC3(/Linux", {}); },
         CallableStatusCode::InvalidArgument},
        {"a save over 1 MB",
         [&] {
             // 1,100,000 characters are more than 1 MB in either reading, 1,000,000 or 1,048,576
             // bytes.
             return database(DatabaseVerb::Set, "development/cloudSave/" + mine + "/Savegame",
                             CloudSave(std::string(1100000, 's')));
         },
         CallableStatusCode::ResourceExhausted},
    };
    // A case that fails does not stop the others, since EXPECT_EQ goes on.
    for (const Case& c : cases)
        EXPECT_EQ(c.Send(), c.Expected) << c.What;
    EXPECT_FALSE(Server().Database({DatabaseVerb::Get, queue, {}}, token).Value) << "a refused deletion wrote nothing";
    EXPECT_FALSE(
        Server().Database({DatabaseVerb::Get, "development/cloudSave/" + mine + "/Savegame", {}}, token).Value);
    CallableStatusCode last = CallableStatusCode::None;
    // The clock stands still, so these calls fall in one minute. Calls of the table may have used
    // part of the 50 already; 60 more pass the limit in either case, and the loop stops at the
    // first refusal.
    for (int i = 0; i < 60 && last == CallableStatusCode::None; ++i)
        last = call("users-updateUserMetaData", Envelope("{}"), token);
    EXPECT_EQ(last, CallableStatusCode::ResourceExhausted) << "the rate limit";
}

// Puts a function that throws an ordinary exception under a known name. The caller has to get the
// code Internal, with a message that carries nothing of the exception's text, while other tests
// show that a FunctionsError keeps its own code.
TEST_P(BackendServerTest, AFaultAnswersInternalWithoutItsDetail) {
    Server().AddFunction("social-createUser", [](const BackendServer::CallContext&) -> std::string {
        throw std::runtime_error("the password of the database is hunter2");
    });
    try {
        Server().Call("social-createUser", Envelope("{}"), SignIn());
        FAIL();
    } catch (const FunctionsError& error) {
        EXPECT_EQ(error.Code, CallableStatusCode::Internal);
        EXPECT_EQ(std::string(error.what()).find("hunter2"), std::string::npos);
    }
}

// One content goes to three functions, and each has to report success with data that is not null.
// The deletion request gives no reason here and is accepted nonetheless.
TEST_P(BackendServerTest, AnswersHaveSuccessAndData) {
    const std::string token = SignIn();
    for (const char* function :
         {"settings-retrieveServerSettings", "users-updateUserMetaData", "account-requestAccountDeletion"}) {
        const std::string answer = Server().Call(function, Envelope(R"({\"DeviceId\":\"d\"})"), token);
        EXPECT_NE(answer.find(R"("Success":true)"), std::string::npos) << function;
        EXPECT_EQ(answer.find(R"("Data":null)"), std::string::npos) << function;
    }
}

// Two sign-ins with one secret lead to one account with two tokens, and each token can be ended by
// itself. The middle part goes through the ways in which a credential is refused.
TEST_P(BackendServerTest, TheDeviceCredentialOpensOneAccountAndOnlyHashesAreKept) {
    const SignInAnswer first = Server().SignIn({"device", Secret});
    const SignInAnswer again = Server().SignIn({"device", Secret});
    EXPECT_EQ(first.UserId, again.UserId);
    EXPECT_NE(first.Token, again.Token);
    EXPECT_EQ(first.Providers, std::vector<std::string>{"device"});
    EXPECT_NE(Server().SignIn({"device", OtherSecret}).UserId, first.UserId);

    // Like CodeOf, but for AccountError, which carries an account code beside the status. Success
    // reads as None and 0.
    const auto accountCode = [&](const std::function<void()>& action) {
        try {
            action();
        } catch (const AccountError& error) {
            return std::pair(error.Code, error.AccountCode);
        }
        return std::pair(CallableStatusCode::None, 0);
    };
    EXPECT_EQ(accountCode([&] { Server().SignIn({"device", "short"}); }).first, CallableStatusCode::InvalidArgument);
    EXPECT_EQ(accountCode([&] { Server().SignIn({"games-services", Secret}); }).first,
              CallableStatusCode::Unimplemented)
        << "no verifier for the phone providers";
    // The other secret opened an account of its own just above, so it cannot be linked to this one
    // as well.
    EXPECT_EQ(accountCode([&] { Server().Link(first.Token, {"device", OtherSecret}); }),
              std::pair(CallableStatusCode::AlreadyExists, 10))
        << "a credential of another account";
    // The device is this account's sole provider, as checked above; without it there would be no
    // way to sign in to the account again.
    EXPECT_EQ(accountCode([&] { Server().Unlink(first.Token, "device"); }).first,
              CallableStatusCode::FailedPrecondition)
        << "the last credential";

    // Ends the second token alone. The first has to go on working, so signing out ends a token and
    // not the account's other sign-ins.
    Server().SignOut(again.Token);
    EXPECT_FALSE(Server().Reload(again.Token));
    EXPECT_TRUE(Server().Reload(first.Token));

    // The SQLite store lies in the memory file system, so its raw image can be searched for the
    // plain secret and token. The PostgreSQL run has no such file to read.
    if (GetParam() == StoreKind::Sqlite) {
        const std::string image = files.Read("backend.sqlite").value();
        EXPECT_EQ(image.find(Secret), std::string::npos);
        EXPECT_EQ(image.find(first.Token), std::string::npos);
    }
}

// Accounts are free and each has shares of its own: a client address makes so many in an hour, while its accounts sign
// in again as often as they like. The game's own service, without addresses, has no such bound.
TEST_P(BackendServerTest, AClientAddressMakesSoManyAccountsAnHour) {
    // Holds for an address that no entry below covers.
    config.Limits.SignUpsPerAddressPerHour = 2;
    // The operators' own bounds: the first range that holds an address is its.
    config.Limits.SignUpsPerHourByAddress["198.51.100.7"] = 1;
    config.Limits.SignUpsPerHourByAddress["198.51.100.0/24"] = 3;
    // Zero lifts the bound instead of forbidding accounts, as the seven sign-ins from this range
    // below show.
    config.Limits.SignUpsPerHourByAddress["2001:db8:40::/48"] = 0;
    int retryAfter = 0;
    // A letter repeated 40 times is one device, so a letter used again signs in to an account that
    // exists, and a new letter asks for a new one. The retry time is copied out before the
    // exception goes on to CodeOf, which gives the code alone.
    const auto signIn = [&](char secret, std::string address) {
        return CodeOf([&] {
            try {
                Server().SignIn(
                    {.Provider = "device", .Secret = std::string(40, secret), .Address = std::move(address)});
            } catch (const FunctionsError& error) {
                retryAfter = error.RetryAfterSeconds;
                throw;
            }
        });
    };
    EXPECT_EQ(signIn('a', "192.0.2.1"), CallableStatusCode::None);
    clock.Advance(TimeSpan::FromMinutes(10));
    EXPECT_EQ(signIn('b', "192.0.2.1"), CallableStatusCode::None);
    clock.Advance(TimeSpan::FromMinutes(15));
    EXPECT_EQ(signIn('c', "192.0.2.1"), CallableStatusCode::ResourceExhausted);
    // The first account was made at minute 0 and this is minute 25, so it counts for another 35
    // minutes, or 2,100 seconds.
    EXPECT_EQ(retryAfter, 35 * 60) << "when the first of the hour's accounts no longer counts";
    EXPECT_EQ(signIn('a', "192.0.2.1"), CallableStatusCode::None) << "an account of its own";
    EXPECT_EQ(signIn('c', "192.0.2.2"), CallableStatusCode::None) << "another address";
    // Four new accounts, d to g, are twice the bound of 2, and all pass because they come without
    // an address.
    for (char secret = 'd'; secret < 'h'; ++secret)
        EXPECT_EQ(signIn(secret, ""), CallableStatusCode::None) << "the game's own service";
    // One millisecond short of an hour after the first account, which therefore still counts. The
    // wait is rounded up to a whole second, since 0 would send the caller back too early.
    clock.Advance(TimeSpan::FromMinutes(35) - TimeSpan::FromMilliseconds(1));
    EXPECT_EQ(signIn('h', "192.0.2.1"), CallableStatusCode::ResourceExhausted);
    EXPECT_EQ(retryAfter, 1) << "a millisecond is asked as a second";
    // Now the hour is full and the first account drops out. The one from minute 10 still counts,
    // so this sign-up is the second of two.
    clock.Advance(TimeSpan::FromMilliseconds(1));
    EXPECT_EQ(signIn('h', "192.0.2.1"), CallableStatusCode::None) << "at the time it was told";

    EXPECT_EQ(signIn('i', "198.51.100.7"), CallableStatusCode::None);
    EXPECT_EQ(signIn('j', "198.51.100.7"), CallableStatusCode::ResourceExhausted) << "its own entry comes first";
    for (const char secret : {'k', 'l', 'm'})
        EXPECT_EQ(signIn(secret, "198.51.100.8"), CallableStatusCode::None) << "a range raised for a venue";
    EXPECT_EQ(signIn('n', "198.51.100.8"), CallableStatusCode::ResourceExhausted);
    for (char secret = 'o'; secret < 'v'; ++secret)
        EXPECT_EQ(signIn(secret, "2001:db8:40:5::/64"), CallableStatusCode::None) << "a range with no bound";
    // The third group is 41 and not 40, so the /48 above does not hold this address and the
    // general bound of 2 applies: v and w pass, x does not.
    EXPECT_EQ(signIn('v', "2001:db8:41:5::/64"), CallableStatusCode::None);
    EXPECT_EQ(signIn('w', "2001:db8:41:5::/64"), CallableStatusCode::None);
    EXPECT_EQ(signIn('x', "2001:db8:41:5::/64"), CallableStatusCode::ResourceExhausted) << "outside the range";
}

// Each rate that a caller uses up tells when it is taken again: an account's calls count by the clock's minute.
TEST_P(BackendServerTest, ACallerPastItsCallsOfAMinuteIsToldWhenTheMinuteEnds) {
    config.Limits.CallsPerMinute = 2;
    // Starts 10.5 seconds into a minute, so that the time left differs from a whole minute: 60 -
    // 10.5 = 49.5, which is told as 50.
    clock.Set(DateTimeOffset(2026, 12, 10, 12) + TimeSpan::FromMilliseconds(10'500));
    // The sign-in is not one of the two calls, or the second call below would be refused already.
    const std::string token = SignIn();
    const auto call = [&] { Server().Call("users-updateUserMetaData", Envelope("{}"), token); };
    call();
    call();
    try {
        call();
        ADD_FAILURE() << "a third call in the minute";
    } catch (const FunctionsError& error) {
        EXPECT_EQ(error.Code, CallableStatusCode::ResourceExhausted);
        EXPECT_EQ(error.RetryAfterSeconds, 50) << "49.5 s to the next minute, rounded up";
    }
    // 10.5 + 49.5 = 60: the next minute has just begun, and its count starts from nothing although
    // the earlier calls are less than a minute old.
    clock.Advance(TimeSpan::FromMilliseconds(49'500));
    EXPECT_NO_THROW(call());
}

// A range that is none, or an IPv6 one narrower than the /64 that clients are counted by, stops the service's start.
TEST_P(BackendServerTest, AnAddressBoundThatNamesNoRangeIsRefused) {
    // A length over the 32 bits of IPv4, one over 64 for IPv6, a word, a missing length, and a
    // length with a letter behind it.
    for (const char* text : {"192.0.2.0/33", "2001:db8::/65", "school", "192.0.2.0/", "10.0.0.1/8x"}) {
        // Cleared in each round, so that the throw can come from this one entry alone.
        config.Limits.SignUpsPerHourByAddress.Clear();
        config.Limits.SignUpsPerHourByAddress[text] = 100;
        EXPECT_THROW(BackendServer(clock, entropy, *store, config, &bundles), DataError) << text;
    }
    config.Limits.SignUpsPerHourByAddress.Clear();
    // The range is a good one here, so it is the negative number that is refused; zero would be
    // accepted as no bound.
    config.Limits.SignUpsPerHourByAddress["192.0.2.0/24"] = -1;
    EXPECT_THROW(BackendServer(clock, entropy, *store, config, &bundles), DataError) << "a negative bound";
}

TEST_P(BackendServerTest, TheCloudSaveIsKeptAsItCameWithItsMetadataAndNewestBackups) {
    // Four backups are pushed below, so the two oldest have to go.
    config.BackupsKept = 2;
    const std::string token = SignIn();
    const std::string root = "production/cloudSave/" + Server().Reload(token)->UserId;
    const std::string save = CloudSave(R"({\"Gold\": 5})");
    Server().Database({DatabaseVerb::Set, root + "/Savegame", save}, token);
    // The texts are compared, so JSON that was written anew in another layout would fail even with
    // the same values.
    EXPECT_EQ(Server().Database({DatabaseVerb::Get, root + "/Savegame", {}}, token).Value, save);
    // A path that goes on below the saved node reads that part of its value, here the metadata
    // object.
    EXPECT_EQ(Server().Database({DatabaseVerb::Get, root + "/Savegame/Metadata", {}}, token).Value,
              R"({"SavegameId":"s1","SavegameVersion":84,"ForceLoad":false})");

    std::vector<std::string> keys;
    keys.reserve(4);
    for (int i = 0; i < 4; ++i)
        keys.push_back(
            Server().Database({DatabaseVerb::Push, root + "/Backups", fmt::format("\"b{}\"", i)}, token).Key);
    // The clock stands still during the pushes, so the order of the keys cannot come from the time
    // alone. Equal neighbours would count as sorted too, which is why the set checks that the four
    // differ.
    EXPECT_TRUE(std::ranges::is_sorted(keys));
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 4u);
    // b0 and b1 are gone, and what is left comes as an object from key to value, in the order of
    // the keys.
    EXPECT_EQ(Server().Database({DatabaseVerb::Get, root + "/Backups", {}}, token).Value,
              fmt::format(R"({{"{}":"b2","{}":"b3"}})", keys[2], keys[3]));
}

TEST_P(BackendServerTest, TheMetadataReadsTheSameWhereverItStandsInALargeSave) {
    // The metadata is looked for in the save's head first; one that is not whole there (the last is cut inside its
    // number) is read from the whole save.
    const std::string token = SignIn();
    const std::string root = "production/cloudSave/" + Server().Reload(token)->UserId + "/Savegame";
    const std::string filler(6000, 'x'), metadata = R"({"SavegameId":"s1","N":1234567})";
    // This metadata is itself over 6,000 characters long, so it begins near the start of the save
    // and ends far into it.
    const std::string straddling = R"({"SavegameId":")" + filler + R"("})";
    // In turn: metadata at the start, metadata behind the filler, metadata too long for the head,
    // and metadata cut by the head's end. In the last, 23 + 4,034 + 13 + 23 = 4,093 characters
    // stand before the seven digits of N, so a head of 4,096 would end after 123. The filler's
    // length has to change with any text before it.
    const std::vector<std::pair<std::string, std::string>> saves{
        {R"({"Metadata":)" + metadata + R"(,"SavegameJsonString":")" + filler + R"("})", metadata},
        {R"({"SavegameJsonString":")" + filler + R"(","Metadata":)" + metadata + "}", metadata},
        {R"({"Metadata":)" + straddling + R"(,"SavegameJsonString":""})", straddling},
        {R"({"SavegameJsonString":")" + std::string(4034, 'x') + R"(","Metadata":)" + metadata + "}", metadata},
    };
    for (const auto& [save, expected] : saves) {
        Server().Database({DatabaseVerb::Set, root, save}, token);
        EXPECT_EQ(Server().Database({DatabaseVerb::Get, root + "/Metadata", {}}, token).Value, expected)
            << save.substr(0, 40);
    }
}

// Follows one listener through its life: a first snapshot, one for a change, and one with an error
// when its token ends. Each is handed over in Poll, so the counts grow only there.
TEST_P(BackendServerTest, ListenersHearTheFirstSnapshotThenChangesAndEndWhenTheirRightGoes) {
    const std::string token = SignIn();
    const std::string path = "development/cloudSave/" + Server().Reload(token)->UserId + "/Savegame/Metadata";
    std::vector<ListenSnapshot> heard;
    Server().Listen({ListenKind::DatabasePath, path}, token, [&](const ListenSnapshot& s) { heard.push_back(s); });
    EXPECT_TRUE(heard.empty()) << "never inside the call";
    Server().Poll();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].Json) << "missing, and told so";
    // The listener's path ends in /Savegame/Metadata; cutting it at the last slash gives the save
    // itself. A write to a node above the path thus has to reach the listener too.
    Server().Database({DatabaseVerb::Set, path.substr(0, path.rfind('/')), CloudSave("x")}, token);
    Server().Poll();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[1].Json);
    Server().SignOut(token);
    Server().Poll();
    ASSERT_EQ(heard.size(), 3u);
    // The sign-out ended the token that the listener was opened with, and the listener is told so
    // once, as its last snapshot.
    EXPECT_EQ(heard[2].Error, CallableStatusCode::Unauthenticated);
    Server().Poll();
    EXPECT_EQ(heard.size(), 3u) << "nothing after the error";
}

/// A store whose reads fail as in an outage of its database while `Away` holds; its feed and writes go on.
class AwayOnReads final : public IBackendStore {
public:
    explicit AwayOnReads(IBackendStore& inner) : _inner(inner) {}

    bool Away = false;

    // Throws before the work is begun, so an outage never leaves a read half done.
    void Read(const Work& work) override {
        if (Away)
            throw StoreOutage("the database restarts");
        _inner.Read(work);
    }
    void Write(const Work& work) override { _inner.Write(work); }
    std::int64_t LatestChange() override { return _inner.LatestChange(); }
    std::vector<std::string> Changes(std::int64_t& cursor) override { return _inner.Changes(cursor); }

private:
    // Not owned: the inner store has to outlive this one.
    IBackendStore& _inner;
};

// An outage that begins after the feed was read and before a listener's snapshot: the listener hears the snapshot
// once the database is back, not only at the next change of its path.
TEST_P(BackendServerTest, AListenersSnapshotThatAnOutageKeptBackComesOnceTheDatabaseIsBack) {
    AwayOnReads away(*store);
    // A service of its own, since Server() would read from the fixture's store directly and never
    // meet the outage.
    BackendServer server(clock, entropy, away, config);
    const std::string token = server.SignIn({"device", Secret}).Token;
    const std::string path = "development/cloudSave/" + server.Reload(token)->UserId + "/Savegame/Metadata";
    std::vector<ListenSnapshot> heard;
    server.Listen({ListenKind::DatabasePath, path}, token, [&](const ListenSnapshot& s) { heard.push_back(s); });
    away.Away = true;
    // The failed read must not leave Poll as an exception, nor reach the listener as an error or
    // as a missing value.
    server.Poll();
    EXPECT_TRUE(heard.empty());
    away.Away = false;
    // Nothing was written in between, so the feed has no news of the path. The snapshot can come
    // only if the service remembers that it still owes it.
    server.Poll();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Error, CallableStatusCode::None);
    server.Poll();
    EXPECT_EQ(heard.size(), 1u) << "once";
}

TEST_P(BackendServerTest, ASecondServiceOnTheSameStoreHearsTheChanges) {
    BackendServer other(clock, entropy, *store, config);
    const std::string token = SignIn();
    // The account's id is known only after a sign-in, so the service is started, asked for the id,
    // and started again with that account as an operator. The token stays good, since it is kept
    // in the store.
    config.Operators = {Server().Reload(token)->UserId};
    server.reset();
    std::vector<ListenSnapshot> heard;
    const std::string entry = "production/guildMission/schedule/Linux";
    // Listens without a token, so hearing a schedule entry takes no sign-in; writing one below
    // takes an operator's.
    other.Listen({ListenKind::DatabasePath, entry}, "", [&](const ListenSnapshot& s) { heard.push_back(s); });
    // Takes the first snapshot before the write, so that heard[1] can come only from the change
    // made through the other service.
    other.Poll();
    const std::string value = R"({"uri":"bundles/run.bundle","hash":"0123456789abcdef0123456789abcdef","crc":42})";
    Server().Database({DatabaseVerb::Set, entry, value}, token);
    other.Poll();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].Json, value);
    // The caller is the same operator as before, so it is the address in the entry that is refused
    // and not the account.
    EXPECT_EQ(CodeOf([&] {
                  Server().Database(
                      {DatabaseVerb::Set, entry,
                       R"({"uri":"https://elsewhere/x","hash":"0123456789abcdef0123456789abcdef","crc":1})"},
                      token);
              }),
              CallableStatusCode::InvalidArgument)
        << "an entry may name only a bundle of the store";
}

TEST_P(BackendServerTest, ATokenEndedThroughOneServiceEndsOnAnotherOnceItHearsTheChange) {
    // Each service keeps the accounts of the tokens it used lately; the change feed names those it must forget.
    BackendServer other(clock, entropy, *store, config);
    // Gives the code that a service answers to a call with this token, which is how the test sees
    // whether the service still takes it.
    const auto code = [&](BackendServer& service, const std::string& token) {
        return CodeOf([&] {
            service.Call("users-updateUserMetaData", Envelope(R"({\"DeviceId\":\"d\"})", "production"), token);
        });
    };
    const std::string signedOut = SignIn();
    // Both services use the token once, so that each has its account at hand. Without this step
    // other would look the token up afresh later, and the test would not show that it forgets.
    ASSERT_EQ(code(other, signedOut), CallableStatusCode::None);
    ASSERT_EQ(code(Server(), signedOut), CallableStatusCode::None);
    Server().SignOut(signedOut);
    EXPECT_EQ(code(Server(), signedOut), CallableStatusCode::Unauthenticated) << "at once where it was signed out";
    // The other service learns of the sign-out from the change feed, which it reads in Poll.
    other.Poll();
    EXPECT_EQ(code(other, signedOut), CallableStatusCode::Unauthenticated) << "a sign-out through another service";

    // An account keeps its newest tokens; the sign-ins that end the oldest end it everywhere.
    const std::string oldest = SignIn();
    ASSERT_EQ(code(other, oldest), CallableStatusCode::None);
    std::string newest;
    // Eight sign-ins are enough to pass the number of tokens that an account keeps, so the oldest
    // ends without a sign-out.
    for (int i = 0; i < 8; ++i)
        newest = SignIn();
    other.Poll();
    EXPECT_EQ(code(other, oldest), CallableStatusCode::Unauthenticated) << "a token that newer sign-ins ended";
    EXPECT_EQ(code(other, newest), CallableStatusCode::None);

    // A clock set back, as a phone's can be, makes the newest sign-in no older than those before it.
    clock.Advance(TimeSpan::FromDays(-1));
    // This token is dated a day before the others. If the tokens to end were chosen by their time
    // alone, it would be the first to go, and the player would be signed out by signing in.
    const std::string afterClockBack = SignIn();
    EXPECT_EQ(code(Server(), afterClockBack), CallableStatusCode::None) << "the newest token is kept";
    EXPECT_EQ(code(Server(), newest), CallableStatusCode::None);
}

TEST_P(BackendServerTest, BundlesComeOnlyFromTheStore) {
    EXPECT_EQ(Server().Bundle("bundles/run.bundle"), "baked");
    // In turn: a path that climbs out of the folder, a name without bundles/, a file that is not
    // there, a full address, a hidden name and a name in a subfolder.
    for (const char* uri : {"bundles/../backend.sqlite", "run.bundle", "bundles/missing", "https://host/run.bundle",
                            "bundles/.hidden", "bundles/a/b"})
        EXPECT_FALSE(Server().Bundle(uri)) << uri;
}

TEST_P(BackendServerTest, TheDefaultScheduleEntriesAreWrittenAtTheFirstStartAndStayAsAnOperatorLeftThem) {
    config.DefaultSchedules.Add("guildMission", "run.bundle");
    const std::string token = SignIn();
    const auto entry = [&](const std::string& path) {
        return Server().Database({DatabaseVerb::Get, path}, token).Value;
    };
    // The hash is the MD5 and the crc the CRC-32 of the content that SetUp wrote, so the service
    // computes both from the bundle itself.
    const std::string wanted =
        fmt::format(R"({{"uri":"bundles/run.bundle","hash":"{}","crc":{}}})", ToHex(Md5("baked")), Crc32("baked"));
    // One Add has to fill an entry for each environment and platform; these two differ in both.
    for (const char* path : {"production/guildMission/schedule/Desktop", "development/guildMission/schedule/Android"})
        EXPECT_EQ(entry(path), wanted) << path;

    // An operator takes the missions' entry away: no later start brings it back.
    config.Operators = {Server().Reload(token)->UserId};
    server.reset();
    Server().Database({DatabaseVerb::Remove, "production/guildMission/schedule/Desktop"}, token);
    // The next start has the same default schedules. It finds the entry missing and still must not
    // write it, so a missing entry alone cannot be what tells a first start.
    server.reset();
    EXPECT_FALSE(entry("production/guildMission/schedule/Desktop"));

    // A key whose bundle the store does not hold stops the start, and writes no other key.
    config.DefaultSchedules.Add("offer-road", "run.bundle");
    config.DefaultSchedules.Add("lucky-draw", "missing.json");
    server.reset();
    // The bundle of offer-road exists and was added first, yet its entry must not be left behind
    // when lucky-draw fails.
    EXPECT_THROW(Server(), DataError);
    // Without defaults the next start succeeds, and can then be asked what the failed one left.
    config.DefaultSchedules = {};
    EXPECT_FALSE(entry("production/offer-road/schedule/Desktop"));
}

// Two accounts ask for deletion and one takes it back. After the 30 days the first has to be gone
// from saves, documents and kept records, while its receipt stays without its name, and the second
// has to be untouched.
TEST_P(BackendServerTest, AnAccountQueuedForDeletionIsPurgedAfterItsDaysUnlessItTookTheEntryBack) {
    config.DaysUntilAccountTermination = 30;
    // The test signs receipts as the store would; the service is given just the public key, in
    // Base64.
    const std::string key = std::string(SigningKeyBytes, 'k');
    config.StoreReceiptKey = ToBase64(PublicKeyOf(key));
    // A consumable's receipt, shown by the account that leaves.
    const std::string content = Serialize(
        VerifyReceiptRequest{SignDocument(key, R"({"TransactionId":"t1","StoreId":"gems","Kind":"Consumable",)"
                                               R"("State":"Purchased","Restored":false})"),
                             "t1", "gems"},
        JsonFormat::Wire());
    // Envelope puts its content between quotes unchanged, so each quote in it gets a backslash
    // here.
    std::string escaped;
    for (const char c : content)
        escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
    // Asks in the development environment, while the saves and the deletion are in production: the
    // purge has to reach an account's traces in both.
    const auto verified = [&](const std::string& token) {
        return Server().Call("purchases-verifyReceipt", Envelope(escaped), token).find(R"("Success":true)") !=
               std::string::npos;
    };
    const std::string leaving = SignIn();
    const std::string staying = SignIn(OtherSecret);
    const std::string leaver = Server().Reload(leaving)->UserId;
    const std::string stayer = Server().Reload(staying)->UserId;
    for (const std::string& token : {leaving, staying}) {
        const std::string user = Server().Reload(token)->UserId;
        Server().Database({DatabaseVerb::Set, "production/cloudSave/" + user + "/Savegame", CloudSave("x")}, token);
        Server().Call("account-requestAccountDeletion", Envelope(R"({\"DeleteAccountReason\":99})", "production"),
                      token);
    }
    // Removing one's own entry from the queue is how a player takes the request back; writing it
    // directly is refused, as the first test shows.
    Server().Database({DatabaseVerb::Remove, "production/account-deletion/queue/" + stayer, {}}, staying);
    // The claim comes before the purge, so that the receipt is on record as the leaving account's.
    ASSERT_TRUE(verified(leaving));
    // What the claims of each paid, kept for a claim sent again.
    store->Write([&](IStoreTransaction& t) {
        for (const std::string& user : {leaver, stayer})
            t.PutDocument("development-claim-answers", user, R"({"answers":[]})", 0, "");
        // And what its games sent the studio.
        for (const std::string& user : {leaver, stayer})
            for (const KeptKind kind : {KeptKind::AnalyticsEvent, KeptKind::CrashReport}) {
                // Both accounts' records have the id e1, so the purge has to choose by the user
                // and not by the id.
                const KeptRecord record{.Environment = "production",
                                        .UserId = user,
                                        .Id = "e1",
                                        .Name = "n",
                                        .ReceivedMs = clock.UtcNow().ToUnixTimeMilliseconds(),
                                        .Json = "{}"};
                t.Keep(kind, std::span(&record, 1), false);
            }
    });
    // Day 29 is before the 30 that config sets, and the next step leads to day 31, after them.
    clock.Advance(TimeSpan::FromDays(29));
    Server().Poll();
    EXPECT_TRUE(Server().Reload(leaving)) << "not before its days";
    clock.Advance(TimeSpan::FromDays(2));
    Server().Poll();
    EXPECT_FALSE(Server().Reload(leaving));
    // The credential went with the account, so the old secret is unknown and opens a new account
    // instead of failing.
    EXPECT_NE(Server().SignIn({"device", Secret}).UserId, leaver) << "the same device makes a new account";
    ASSERT_TRUE(Server().Reload(staying));
    store->Read([&](IStoreTransaction& t) {
        EXPECT_TRUE(t.NodesBelow("production/cloudSave/" + leaver).empty());
        EXPECT_FALSE(t.Node("production/cloudSave/" + leaver + "/Savegame"));
        EXPECT_TRUE(t.Node("production/cloudSave/" + stayer + "/Savegame"));
        EXPECT_FALSE(t.Document("production-users", leaver));
        EXPECT_FALSE(t.Document("development-claim-answers", leaver));
        EXPECT_TRUE(t.Document("development-claim-answers", stayer));
        for (const KeptKind kind : {KeptKind::AnalyticsEvent, KeptKind::CrashReport}) {
            const std::vector<KeptRecord> kept = t.Kept(kind, "production", 0, 1, "");
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_EQ(kept[0].UserId, stayer);
        }
        // The question mark stands in when the document or its field is missing, so only a receipt
        // that is still there with an emptied UserId passes.
        EXPECT_EQ(ParseJson(t.Document("development-receipts", "t1").value_or("{}")).value("UserId", "?"), "")
            << "the receipt stays, naming no one";
    });
    // The receipt has to outlast its owner for this: were it removed, the same transaction could
    // be claimed a second time.
    EXPECT_FALSE(verified(staying)) << "nor is another account paid for it";
}

TEST_P(BackendServerTest, DueJobsRunInTheFirstCallUnlessTheHostRunsThemOnATimer) {
    int runs = 0;
    // The job only counts its runs, which shows which requests start due jobs.
    Server().AddJob([&](std::int64_t) { ++runs; });
    const std::string token = SignIn();
    ASSERT_EQ(runs, 1) << "the embedded service's first call looks";
    // Two hours are enough for the job to fall due again.
    clock.Advance(TimeSpan::FromHours(2));
    Server().Call("settings-retrieveServerSettings", Envelope(""), token);
    EXPECT_EQ(runs, 2);

    // A shared node's: no call, sign-in or poll pays for them, whenever they fall due.
    Server().RunJobsOnATimer();
    // The jobs fall due once more, but a sign-in, a reload, a call, a database read and a poll all
    // leave the count at 2.
    clock.Advance(TimeSpan::FromHours(2));
    SignIn(OtherSecret);
    Server().Reload(token);
    Server().Call("settings-retrieveServerSettings", Envelope(""), token);
    Server().Database({DatabaseVerb::Get, "development/offer-list/schedule/editor", {}}, token);
    Server().Poll();
    EXPECT_EQ(runs, 2);
    // With the timer the host calls this itself, and the due job then runs as before.
    Server().RunDueJobs();
    EXPECT_EQ(runs, 3);
}

// A purge that fails every time, here on a damaged receipt, holds back that account alone, until it is mended.
TEST_P(BackendServerTest, AnAccountWhosePurgeFailsIsTriedAgainAtTheNextRunWhileTheOthersArePurged) {
    config.DaysUntilAccountTermination = 30;
    std::vector<std::string> tokens, users;
    // Three accounts are queued on the same day, and the second is then damaged, so that there are
    // others whose purge has to succeed in the same run.
    for (const char secret : {'a', 'b', 'c'}) {
        tokens.push_back(SignIn(std::string(64, secret)));
        users.push_back(Server().Reload(tokens.back())->UserId);
        Server().Call("account-requestAccountDeletion", Envelope(R"({\"DeleteAccountReason\":99})", "production"),
                      tokens.back());
    }
    const std::string& damaged = users[1];
    // The document is JSON cut short and filed under the damaged account. A purge has to empty the
    // UserId of a receipt, which it cannot do in a text that does not parse.
    store->Write(
        [&](IStoreTransaction& t) { t.PutDocument("development-receipts", "t1", "{\"UserId\":", 0, damaged); });
    clock.Advance(TimeSpan::FromDays(31));
    {
        // Captures the log just for this block, so that the one error counted is that of the
        // failed purge.
        const LogCapture log;
        Server().Poll();
        ASSERT_EQ(log.Errors.size(), 1u);
        EXPECT_NE(log.Errors[0].find(damaged), std::string::npos) << log.Errors[0];
        // The damaged text begins with the word UserId, so finding it in the log would show that
        // the text was copied there. The account's id itself is wanted, as the line before checks.
        EXPECT_EQ(log.Errors[0].find("UserId"), std::string::npos)
            << "nothing of the account's data: " << log.Errors[0];
    }
    EXPECT_FALSE(Server().Reload(tokens[0]));
    EXPECT_FALSE(Server().Reload(tokens[2]));
    ASSERT_TRUE(Server().Reload(tokens[1])) << "it waits for the next run";
    // The entry in the queue is what brings an account up for purging again, so it stays for the
    // failed one and goes with those that were purged.
    store->Read([&](IStoreTransaction& t) {
        EXPECT_TRUE(t.Node("production/account-deletion/queue/" + damaged));
        EXPECT_FALSE(t.Node("production/account-deletion/queue/" + users[0]));
    });
    store->Write([&](IStoreTransaction& t) { t.RemoveDocument("development-receipts", "t1"); });
    // Though the cause is gone, half an hour is too early. 30 + 31 = 61 minutes after the failed
    // run the purge is tried again, so a failure is not repeated at every poll.
    clock.Advance(TimeSpan::FromMinutes(30));
    Server().Poll();
    EXPECT_TRUE(Server().Reload(tokens[1])) << "not before the next run";
    clock.Advance(TimeSpan::FromMinutes(31));
    Server().Poll();
    EXPECT_FALSE(Server().Reload(tokens[1]));
}

TEST_P(BackendServerTest, AReceiptCountsOnlyWithTheStoresSignatureAndAConsumableForOneAccount) {
    const std::string key = std::string(SigningKeyBytes, 'k');
    config.StoreReceiptKey = ToBase64(PublicKeyOf(key));
    // Makes a signed receipt as the store would, with the fields that the cases below vary.
    const auto receipt = [&key](std::string_view transaction, std::string_view kind, std::string_view state) {
        return SignDocument(key, fmt::format(R"({{"TransactionId":"{}","StoreId":"gems","Kind":"{}","State":"{}",)"
                                             R"("Restored":false}})",
                                             transaction, kind, state));
    };
    // The transaction is given apart from the one inside the document, so that a test can make the
    // two disagree.
    const auto verify = [&](const std::string& document, std::string_view transaction, const std::string& token) {
        const std::string content =
            Serialize(VerifyReceiptRequest{document, std::string(transaction), "gems"}, JsonFormat::Wire());
        std::string escaped;
        for (const char c : content)
            escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
        return Server().Call("purchases-verifyReceipt", Envelope(escaped), token);
    };
    const auto accepted = [](const std::string& answer) {
        return answer.find(R"("Success":true)") != std::string::npos;
    };
    const std::string mine = SignIn();
    const std::string theirs = SignIn(OtherSecret);
    const std::string paid = receipt("t1", "Consumable", "Purchased");
    std::string forged = paid;
    // Changes one character, and surely to a different one: an A becomes a B, and anything else
    // becomes an A.
    forged[2] = forged[2] == 'A' ? 'B' : 'A';

    EXPECT_TRUE(accepted(verify(paid, "t1", mine)));
    // The same account may show its receipt again, as a client does that lost the first answer.
    EXPECT_TRUE(accepted(verify(paid, "t1", mine))) << "received twice";
    EXPECT_FALSE(accepted(verify(paid, "t1", theirs))) << "another account's consumable";
    EXPECT_FALSE(accepted(verify(paid, "t2", mine))) << "for another transaction";
    EXPECT_FALSE(accepted(verify(forged, "t1", mine))) << "changed after signing";
    EXPECT_FALSE(accepted(verify(receipt("t3", "Consumable", "Deferred"), "t3", mine))) << "not paid yet";
    // The signature is sound in itself but made with another key than the one that the service was
    // given.
    EXPECT_FALSE(accepted(verify(SignDocument(std::string(SigningKeyBytes, 'x'), "{}"), "t1", mine)));
    const std::string owned = receipt("t4", "NonConsumable", "Purchased");
    // Unlike the consumable above, a lasting purchase is accepted for both accounts.
    EXPECT_TRUE(accepted(verify(owned, "t4", mine)));
    EXPECT_TRUE(accepted(verify(owned, "t4", theirs))) << "a restore on another account";
    // A refusal comes back as an ordinary answer with an error code in it, not as an exception.
    EXPECT_NE(verify(forged, "t1", mine).find(R"("ErrorCode":24)"), std::string::npos);

    // The service is started again without a key. The token mine still works, since the sign-ins
    // are in the store.
    config.StoreReceiptKey.clear();
    server.reset();
    const LogCapture log;
    // Here the call throws, where a bad receipt gets an answer, so a client can tell a purchase
    // that has to wait from one that is refused. Two purchases are tried, to show that the warning
    // is not repeated.
    for (const char* id : {"t5", "t6"})
        EXPECT_EQ(CodeOf([&] { verify(receipt(id, "Consumable", "Purchased"), id, mine); }),
                  CallableStatusCode::FailedPrecondition)
            << "without a key the receipt is not refused: it waits";
    EXPECT_EQ(log.Warnings.size(), 1u) << "the node's want of a key is told once, not at every purchase";
}

// One account's two devices push a backup at the same moment, on two nodes: both are kept.
TEST_P(BackendServerTest, AClientsTextInTheLogCannotWriteALineOfItsOwn) {
    // After the line break stands a text in the shape of a log entry, which would read as one of
    // the service's own if the break were written out as it is.
    const std::string forged = "gems\n2026-12-31T00:00:00.000Z error: the database is lost";
    const std::string content = Serialize(VerifyReceiptRequest{"r", "t1", forged}, JsonFormat::Wire());
    // Quote is used in place of Envelope, which escapes nothing: the content already holds the
    // line break as a backslash and an n, and the backslash has to be escaped as well to reach the
    // service as such.
    const std::string envelope = fmt::format(
        R"({{"version":1,"environment":"development","platform":"editor","content":{}}})", JsonScan::Quote(content));
    const std::string token = SignIn();
    const LogCapture log;
    // No receipt key is set in this test, so the call ends in the warning about the missing key,
    // and that is the line which is looked at.
    EXPECT_EQ(CodeOf([&] { Server().Call("purchases-verifyReceipt", envelope, token); }),
              CallableStatusCode::FailedPrecondition);
    ASSERT_EQ(log.Warnings.size(), 1u);
    EXPECT_EQ(log.Warnings[0].find('\n'), std::string::npos) << log.Warnings[0];
}

TEST_P(BackendServerTest, BackupsPushedAtOnceOnTwoNodesAreAllKept) {
    if (GetParam() != StoreKind::Postgres)
        GTEST_SKIP() << "nodes share a PostgreSQL database";
    constexpr int Rounds = 12;
    // Room for all 24 pushes, so a backup that is missing at the end was lost and not dropped for
    // age.
    config.BackupsKept = 2 * Rounds;
    SecondNode second(stores, clock, config, 8);
    // Server() builds the fixture's service at its first use, so it is called here, before the
    // second thread starts; two threads must not both find it missing.
    BackendServer* nodes[] = {&Server(), &second.Server};
    // Both nodes are signed in to with the same secret, so the two tokens belong to one account
    // and the pushes go to one list.
    const std::string tokens[] = {SignIn(), second.Server.SignIn({"device", Secret}).Token};
    const std::string backups = "development/cloudSave/" + Server().Reload(tokens[0])->UserId + "/Backups";
    std::barrier start(2);
    const auto pushAll = [&](int node) {
        for (int round = 0; round < Rounds; ++round) {
            // Both threads wait here in every round, so that each pair of pushes starts together
            // and not just the first.
            start.arrive_and_wait();
            nodes[node]->Database({DatabaseVerb::Push, backups, fmt::format("\"{} {}\"", node, round)}, tokens[node]);
        }
    };
    std::thread other(pushAll, 1);
    // The test's own thread plays node 0, and the join after it makes sure that the last push is
    // in before the count.
    pushAll(0);
    other.join();
    std::size_t kept = 0;
    store->Read([&](IStoreTransaction& transaction) { kept = transaction.NodesBelow(backups).size(); });
    EXPECT_EQ(kept, 2u * Rounds);
}

// Two accounts show one consumable's receipt at the same moment, on two nodes: one of them has it.
TEST_P(BackendServerTest, AReceiptShownByTwoAccountsAtOnceCountsForOne) {
    if (GetParam() != StoreKind::Postgres)
        GTEST_SKIP() << "nodes share a PostgreSQL database";
    const std::string key = std::string(SigningKeyBytes, 'k');
    config.StoreReceiptKey = ToBase64(PublicKeyOf(key));
    SecondNode second(stores, clock, config, 8);
    BackendServer* nodes[] = {&Server(), &second.Server};
    // Two different secrets here, so the receipt is fought over by two accounts and not by two
    // devices of one.
    const std::string tokens[] = {SignIn(), second.Server.SignIn({"device", OtherSecret}).Token};
    constexpr int Rounds = 12;
    // Each thread writes only its own row, and the rows are read after the join, so no lock is
    // needed.
    bool accepted[2][Rounds] = {};
    std::barrier start(2);
    const auto verifyAll = [&](int node) {
        for (int round = 0; round < Rounds; ++round) {
            const std::string transaction = fmt::format("t{}", round);
            // Both threads build the same transaction for a round. They do it before the barrier,
            // so that the signing does not pull the two calls apart.
            const std::string receipt =
                SignDocument(key, fmt::format(R"({{"TransactionId":"{}","StoreId":"gems","Kind":"Consumable",)"
                                              R"("State":"Purchased","Restored":false}})",
                                              transaction));
            const std::string content =
                Serialize(VerifyReceiptRequest{receipt, transaction, "gems"}, JsonFormat::Wire());
            start.arrive_and_wait();
            // Serializing the whole request escapes the content, so it needs no backslashes by
            // hand.
            const std::string answer =
                nodes[node]->Call("purchases-verifyReceipt",
                                  Serialize(BackendRequest{1, "development", "editor", content}), tokens[node]);
            accepted[node][round] = answer.find(R"("Success":true)") != std::string::npos;
        }
    };
    std::thread other(verifyAll, 1);
    verifyAll(0);
    other.join();
    // The two differ only if exactly one was accepted. Both true would be a consumable paid twice,
    // and both false a purchase that counts for nobody.
    for (int round = 0; round < Rounds; ++round)
        EXPECT_NE(accepted[0][round], accepted[1][round]) << "round " << round;
}

// Runs each test above once for each store. The tests that need two nodes skip themselves on
// SQLite.
INSTANTIATE_TEST_SUITE_P(Stores, BackendServerTest, testing::Values(StoreKind::Sqlite, StoreKind::Postgres), StoreName);

} // namespace
} // namespace brackwold
