/*
 * Sends malformed, mistyped and unauthorised requests to the backend and checks both the status
 * each is refused with and that the store is unchanged afterwards. The set-up signs in two devices
 * and creates a user for the first, whose token the requests carry; the second only supplies
 * somebody else's data to aim at. A fingerprint of the whole store is taken before the first bad
 * request and compared once after the last. A second test sends well-formed counterparts, so that
 * a function refusing everything could not pass unnoticed.
 */
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/backend_messages.h"
#include "backend/protocol/social_messages.h"
#include "tests/backend/support/service_on_store.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace brackwold {
namespace {

/// A client that sends what no game would: each request is refused before the service writes anything, alike on
/// both stores.
struct HostileRequestsTest : ServiceOnStore {
    void SetUp() override {
        ServiceOnStore::SetUp();
        // A skip in the base set-up only leaves that function, so without this return the lines
        // below would go on with a fixture that may not be ready.
        if (IsSkipped())
            return;
        // The two device ids differ, so they sign in as separate accounts. Only the first one's
        // token is kept, and only the second one's user id.
        Token = server->SignIn({"device", std::string(64, 'h')}).Token;
        Other = server->SignIn({"device", std::string(64, 'o')}).UserId;
        CreateUserRequest create{"Hostile", "3", StatsData{}, BattlePassData{}};
        // Asserted because the later checks need an existing user: otherwise a request could fail
        // for want of one and not for its content.
        ASSERT_NE(Call(BackendFunctions::CreateUserFunc, Serialize(create)).find("\"Success\":true"),
                  std::string::npos);
    }

    // Wraps the content as a text inside a valid envelope, so even content that is broken JSON
    // reaches the service whole and is the only thing wrong with the request.
    std::string Call(const char* function, const std::string& content) {
        return server->Call(function, Serialize(BackendRequest{1, "production", "android", content}), Token);
    }

    /// Everything the store holds, as one text: the database's image for SQLite (written after each commit that
    /// changed a row), a digest of every table for PostgreSQL.
    std::string Fingerprint() {
        // A file that is absent reads as an empty text, so the comparison still works before
        // anything was written.
        if (GetParam() == StoreKind::Sqlite)
            return files.Read("backend.sqlite").value_or("");
        // Opens its own connection and therefore sees only what the service has committed.
        PGconn* db = PQconnectdb(stores.Connection().c_str());
        // Rows are sorted by their text before being joined, since PostgreSQL promises no order of
        // its own and equal contents must give equal digests. UNION ALL keeps identical rows, so
        // an added duplicate changes the digest too.
        PGresult* result = PQexec(db, "SELECT md5(string_agg(row, '|' ORDER BY row)) FROM ("
                                      "SELECT t::text AS row FROM nodes t UNION ALL SELECT t::text FROM documents t "
                                      "UNION ALL SELECT t::text FROM accounts t UNION ALL SELECT t::text FROM "
                                      "credentials t UNION ALL SELECT t::text FROM tokens t UNION ALL SELECT "
                                      "t::text FROM changes t) everything");
        // The value belongs to the result, so it is copied into the string before PQclear frees
        // it.
        std::string digest = PQresultStatus(result) == PGRES_TUPLES_OK ? PQgetvalue(result, 0, 0) : "failed";
        PQclear(result);
        PQfinish(db);
        return digest;
    }

    // Turns a refusal into a value that can be compared. None means only that nothing was thrown:
    // an answer that reports its own failure gives None as well. Any other exception passes
    // through and fails the test.
    static CallableStatusCode CodeOf(const std::function<void()>& call) {
        try {
            call();
            return CallableStatusCode::None;
        } catch (const FunctionsError& error) {
            return error.Code;
        }
    }

    std::string Token;
    std::string Other;
};

TEST_P(HostileRequestsTest, EachIsRefusedAsInvalidAndNothingIsWritten) {
    struct Case {
        const char* Name;
        const char* Function;
        std::string Content;
    };
    // This is the six-character JSON escape and not a raw zero byte, so the content remains valid
    // JSON and the NUL appears only once the text is decoded.
    const std::string nul = "\\u0000";
    const std::vector<Case> cases = {
        {"a guild id with NUL", BackendFunctions::JoinGuildFunc, R"({"GuildId":"g)" + nul + R"(x"})"},
        {"a player id with NUL", BackendFunctions::GetUserProfileFunc, R"({"UserId":"u)" + nul + R"("})"},
        {"an event id with NUL", BackendFunctions::RegisterForBossDungeonParticipationFunc,
         R"({"EventID":"boss)" + nul + R"(","League":1,"Name":"Hostile","Picture":"3"})"},
        {"a message id with NUL", BackendFunctions::ClaimMessageContentFunc,
         R"({"MessageIds":["m)" + nul + R"("],"Type":0,"ActionType":1})"},
        {"a name with NUL", BackendFunctions::UpdateNameFunc, R"({"Name":"Ab)" + nul + R"(cd"})"},
        {"a chat line with NUL", BackendFunctions::SendMessageFunc,
         R"({"GuildId":"g1","Message":"hi)" + nul + R"(","MessageType":0})"},
        {"a number sent as text", BackendFunctions::UpdateStatsFunc, R"({"Stats":{"TalentLevel":"5"}})"},
        {"an enumeration by name", BackendFunctions::ClaimMessageContentFunc,
         R"({"MessageIds":["m"],"Type":"Global","ActionType":1})"},
        {"an enumeration out of range", BackendFunctions::ClaimMessageContentFunc,
         R"({"MessageIds":["m"],"Type":77,"ActionType":1})"},
        {"a text sent as a number", BackendFunctions::UpdateNameFunc, R"({"Name":501.5})"},
        {"a whole number with a fraction", BackendFunctions::UpdateStatsFunc, R"({"Stats":{"TalentLevel":2.5}})"},
        {"a negative statistic", BackendFunctions::UpdateStatsFunc, R"({"Stats":{"MostEnemiesKilledInRun":-4}})"},
        {"a list in place of a text", BackendFunctions::UpdateNameFunc, R"({"Name":["Ab","cd"]})"},
        {"content that does not parse", BackendFunctions::UpdateNameFunc, R"({"Name":)"},
        {"content that is no object", BackendFunctions::UpdateNameFunc, R"("Abcd")"},
    };
    // Taken after the set-up's own writes, so that any difference at the end comes from the
    // requests below.
    const std::string before = Fingerprint();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        EXPECT_EQ(CodeOf([&] { Call(test.Function, test.Content); }), CallableStatusCode::InvalidArgument);
    }
    // The envelope is read as strictly: its content is a text, its version a number.
    for (const std::string& envelope :
         {std::string(R"({"version":1,"environment":"production","platform":"android","content":{"Name":"Abcd"}})"),
          std::string(R"({"version":"1","environment":"production","platform":"android","content":"{}"})"),
          std::string(R"({"version":1,"environment":"production)" + nul +
                      R"(","platform":"android","content":"{}"})")}) {
        SCOPED_TRACE(envelope);
        // Goes to the server directly, because the Call helper would build a correct envelope
        // around the content.
        EXPECT_EQ(CodeOf([&] { server->Call(BackendFunctions::UpdateNameFunc, envelope, Token); }),
                  CallableStatusCode::InvalidArgument);
    }
    // Another's data, and a token of nobody.
    const std::string othersSave = fmt::format("production/cloudSave/{}/Savegame", Other);
    // The token is valid but the path belongs to the other account, hence PermissionDenied; the
    // forged token below identifies nobody and gives Unauthenticated.
    EXPECT_EQ(CodeOf([&] {
                  server->Database({.Verb = DatabaseVerb::Set, .Path = othersSave, .Value = R"({"Metadata":{}})"},
                                   Token);
              }),
              CallableStatusCode::PermissionDenied);
    EXPECT_EQ(CodeOf([&] {
                  // Envelope and content are well-formed here, which leaves the token as the only
                  // reason for the refusal.
                  server->Call(BackendFunctions::UpdateNameFunc,
                               Serialize(BackendRequest{1, "production", "android", R"({"Name":"Taken"})"}), "forged");
              }),
              CallableStatusCode::Unauthenticated);
    // One comparison covers every request above, the refused database write included.
    EXPECT_EQ(Fingerprint(), before);
}

TEST_P(HostileRequestsTest, TheSameRequestsWellFormedAreServed) {
    // So that the refusals above are the inputs' doing, not the functions'.
    EXPECT_NE(Call(BackendFunctions::UpdateNameFunc, R"({"Name":"Abcd"})").find("\"Success\":true"), std::string::npos);
    // The counterpart of the refused statistics: 5 as a number where "5" and 2.5 failed, and 4
    // where -4 did.
    EXPECT_NE(Call(BackendFunctions::UpdateStatsFunc, R"({"Stats":{"TalentLevel":5,"MostEnemiesKilledInRun":4}})")
                  .find("\"Success\":true"),
              std::string::npos);
    // Another player's profile may be read, unlike the write to their save above. The id is the
    // same kind of text as in the refused case, only without the NUL.
    EXPECT_EQ(CodeOf([&] { Call(BackendFunctions::GetUserProfileFunc, R"({"UserId":")" + Other + R"("})"); }),
              CallableStatusCode::None);
}

// Runs both tests once per store, which is what holds SQLite and PostgreSQL to the same refusals.
INSTANTIATE_TEST_SUITE_P(Stores, HostileRequestsTest, testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         StoreName);

} // namespace
} // namespace brackwold
