// Accounts, the credentials that sign in to them, and their tokens.

#include "backend/store/postgres_connection.h"

#include <cstdlib>

namespace brackwold {

using PostgresParts::Result;

// In a pipeline the insert is only sent, so a refusal by the database is thrown at the next
// statement that collects answers or at the pipeline's end, not here.
void PostgresStore::Connection::CreateAccount(const StoredAccount& account) {
    RequireWrites();
    Defer("INSERT INTO accounts(user_id, display_name, created_ms) VALUES($1, $2, $3)", account.UserId,
          account.DisplayName, account.CreatedMs);
}

// Run collects every answer still owed, so this read sees the transaction's earlier deferred
// writes, and may throw the failure of one of them.
std::optional<StoredAccount> PostgresStore::Connection::Account(std::string_view userId) {
    const Result result = Run("SELECT display_name, created_ms FROM accounts WHERE user_id = $1", userId);
    if (PQntuples(result.get()) == 0)
        return std::nullopt;
    return StoredAccount{std::string(userId), Text(result, 0, 0), Number(result, 0, 1)};
}

// The rows that name the account go before its own row. The three deletes are one change only
// within the caller's transaction, and an unknown user makes them delete nothing, without an
// error.
void PostgresStore::Connection::RemoveAccount(std::string_view userId) {
    RequireWrites();
    Defer("DELETE FROM tokens WHERE user_id = $1", userId);
    Defer("DELETE FROM credentials WHERE user_id = $1", userId);
    Defer("DELETE FROM accounts WHERE user_id = $1", userId);
}

// A plain insert: where a unique key refuses the row, Check throws RetryableError, so that the
// whole transaction can run again.
void PostgresStore::Connection::AddCredential(std::string_view hash, std::string_view provider,
                                              std::string_view userId) {
    RequireWrites();
    Defer("INSERT INTO credentials(hash, provider, user_id) VALUES($1, $2, $3)", hash, provider, userId);
}

std::optional<StoredCredential> PostgresStore::Connection::Credential(std::string_view hash) {
    const Result result = Run("SELECT provider, user_id FROM credentials WHERE hash = $1", hash);
    if (PQntuples(result.get()) == 0)
        return std::nullopt;
    return StoredCredential{Text(result, 0, 0), Text(result, 0, 1)};
}

// An account may hold several credentials of one provider, hence DISTINCT: two of "a" and one of
// "b" give "a", "b". Without credentials the list is empty.
std::vector<std::string> PostgresStore::Connection::Providers(std::string_view userId) {
    const Result result = Run("SELECT DISTINCT provider FROM credentials WHERE user_id = $1 ORDER BY provider", userId);
    std::vector<std::string> providers;
    const int rows = PQntuples(result.get());
    providers.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        providers.push_back(Text(result, row, 0));
    return providers;
}

// Removes every credential the account has with this provider; tokens already given out stay.
void PostgresStore::Connection::RemoveCredentials(std::string_view userId, std::string_view provider) {
    RequireWrites();
    Defer("DELETE FROM credentials WHERE user_id = $1 AND provider = $2", userId, provider);
}

// The insert leaves seq to the table, and RemoveTokensBeyond relies on it to tell newer tokens
// from older.
void PostgresStore::Connection::AddToken(std::string_view hash, std::string_view userId, std::int64_t createdMs) {
    RequireWrites();
    Defer("INSERT INTO tokens(hash, user_id, created_ms) VALUES($1, $2, $3)", hash, userId, createdMs);
}

std::optional<std::string> PostgresStore::Connection::TokenOwner(std::string_view hash) {
    return OneText(Run("SELECT user_id FROM tokens WHERE hash = $1", hash));
}

// The first value kept wins: with "x" stored, a call that offers "y" returns "x". Insert and
// update both return a row, so value() finds one.
std::string PostgresStore::Connection::KeepSecret(std::string_view name, std::string_view made) {
    RequireWrites();
    // One statement that gives the row kept: a node whose insert meets another's waits for its commit, and is then
    // given that node's value (an update that changes nothing), where a read after a refused insert would need a
    // snapshot of its own.
    return OneText(Run("INSERT INTO secrets(name, value) VALUES($1, $2) "
                       "ON CONFLICT(name) DO UPDATE SET value = secrets.value RETURNING value",
                       name, made))
        .value();
}

std::optional<std::string> PostgresStore::Connection::Secret(std::string_view name) {
    return OneText(Run("SELECT value FROM secrets WHERE name = $1", name));
}

// Unlike KeepSecret, this overwrites: excluded.value is the value just offered.
void PostgresStore::Connection::PutSecret(std::string_view name, std::string_view value) {
    RequireWrites();
    Defer("INSERT INTO secrets(name, value) VALUES($1, $2) ON CONFLICT(name) DO UPDATE SET value = excluded.value",
          name, value);
}

void PostgresStore::Connection::RemoveToken(std::string_view hash) {
    RequireWrites();
    Defer("DELETE FROM tokens WHERE hash = $1", hash);
}

// Keeps the newest by seq: with tokens 1 to 5 and kept 3, it deletes 1 and 2 and returns 2; kept 0
// deletes them all. It runs at once rather than deferred, as the caller needs the count.
int PostgresStore::Connection::RemoveTokensBeyond(std::string_view userId, int kept) {
    RequireWrites();
    const Result result = Run("DELETE FROM tokens WHERE user_id = $1 AND hash NOT IN "
                              "(SELECT hash FROM tokens WHERE user_id = $1 ORDER BY seq DESC LIMIT $2)",
                              userId, std::int64_t{kept});
    // libpq gives the count of deleted rows as text.
    return std::atoi(PQcmdTuples(result.get()));
}

} // namespace brackwold
