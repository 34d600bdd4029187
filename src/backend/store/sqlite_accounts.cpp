// Accounts, the credentials that sign in to them, and their tokens.

#include "backend/store/sqlite_connection.h"

namespace brackwold {

// The insert has no conflict clause, so a row that breaks a constraint of the table throws through
// Fail instead of being passed over.
void SqliteStore::Connection::CreateAccount(const StoredAccount& account) {
    Prepare("INSERT INTO accounts(user_id, display_name, created_ms) VALUES(?, ?, ?)")
        .Bind(account.UserId)
        .Bind(account.DisplayName)
        .Bind(account.CreatedMs)
        .Step();
}

std::optional<StoredAccount> SqliteStore::Connection::Account(std::string_view userId) {
    Statement statement = Prepare("SELECT display_name, created_ms FROM accounts WHERE user_id = ?");
    statement.Bind(userId);
    if (!statement.Step())
        return std::nullopt;
    return StoredAccount{std::string(userId), statement.Text(0), statement.Number(1)};
}

// Opens no transaction of its own: the three deletes stand or fall together only inside the
// caller's. An unknown user deletes nothing and raises no error.
void SqliteStore::Connection::RemoveAccount(std::string_view userId) {
    Prepare("DELETE FROM tokens WHERE user_id = ?").Bind(userId).Step();
    Prepare("DELETE FROM credentials WHERE user_id = ?").Bind(userId).Step();
    Prepare("DELETE FROM accounts WHERE user_id = ?").Bind(userId).Step();
}

void SqliteStore::Connection::AddCredential(std::string_view hash, std::string_view provider, std::string_view userId) {
    Prepare("INSERT INTO credentials(hash, provider, user_id) VALUES(?, ?, ?)")
        .Bind(hash)
        .Bind(provider)
        .Bind(userId)
        .Step();
}

// Finds a credential by its hash alone; the provider is part of the answer, not of the key.
std::optional<StoredCredential> SqliteStore::Connection::Credential(std::string_view hash) {
    Statement statement = Prepare("SELECT provider, user_id FROM credentials WHERE hash = ?");
    statement.Bind(hash);
    if (!statement.Step())
        return std::nullopt;
    return StoredCredential{statement.Text(0), statement.Text(1)};
}

// A user with two credentials of one provider gets that provider once, and a user with none gets
// an empty list.
std::vector<std::string> SqliteStore::Connection::Providers(std::string_view userId) {
    Statement statement = Prepare("SELECT DISTINCT provider FROM credentials WHERE user_id = ? ORDER BY provider");
    statement.Bind(userId);
    std::vector<std::string> providers;
    while (statement.Step())
        providers.push_back(statement.Text(0));
    return providers;
}

// Takes every credential that the user has with this provider, and leaves the user's tokens as
// they are.
void SqliteStore::Connection::RemoveCredentials(std::string_view userId, std::string_view provider) {
    Prepare("DELETE FROM credentials WHERE user_id = ? AND provider = ?").Bind(userId).Bind(provider).Step();
}

void SqliteStore::Connection::AddToken(std::string_view hash, std::string_view userId, std::int64_t createdMs) {
    Prepare("INSERT INTO tokens(hash, user_id, created_ms) VALUES(?, ?, ?)")
        .Bind(hash)
        .Bind(userId)
        .Bind(createdMs)
        .Step();
}

std::optional<std::string> SqliteStore::Connection::TokenOwner(std::string_view hash) {
    return OneText(Prepare("SELECT user_id FROM tokens WHERE hash = ?").Bind(hash));
}

// The first value stored under a name wins. If "a" is kept and a later call brings "b", the insert
// does nothing and the call returns "a", so callers must use the result and not what they passed
// in. The row exists by the time it is read, hence value() without a check.
std::string SqliteStore::Connection::KeepSecret(std::string_view name, std::string_view made) {
    Prepare("INSERT INTO secrets(name, value) VALUES(?, ?) ON CONFLICT(name) DO NOTHING").Bind(name).Bind(made).Step();
    return OneText(Prepare("SELECT value FROM secrets WHERE name = ?").Bind(name)).value();
}

std::optional<std::string> SqliteStore::Connection::Secret(std::string_view name) {
    return OneText(Prepare("SELECT value FROM secrets WHERE name = ?").Bind(name));
}

// Unlike KeepSecret, this overwrites a value that is already there.
void SqliteStore::Connection::PutSecret(std::string_view name, std::string_view value) {
    Prepare("INSERT INTO secrets(name, value) VALUES(?, ?) ON CONFLICT(name) DO UPDATE SET value = excluded.value")
        .Bind(name)
        .Bind(value)
        .Step();
}

void SqliteStore::Connection::RemoveToken(std::string_view hash) {
    Prepare("DELETE FROM tokens WHERE hash = ?").Bind(hash).Step();
}

// Keeps the user's `kept` newest tokens by rowid, not by created_ms. With rowids 4, 7 and 9 and
// `kept` 2, the subquery gives 9 and 7, and 4 is deleted. A `kept` of 0 deletes them all; a
// negative one is no limit to SQLite and deletes none. The user is bound twice, as each question
// mark takes its own value.
int SqliteStore::Connection::RemoveTokensBeyond(std::string_view userId, int kept) {
    Prepare("DELETE FROM tokens WHERE user_id = ? AND hash NOT IN "
            "(SELECT hash FROM tokens WHERE user_id = ? ORDER BY rowid DESC LIMIT ?)")
        .Bind(userId)
        .Bind(userId)
        .Bind(std::int64_t{kept})
        .Step();
    // Counts the rows of the delete just run, so no other write may come between the two.
    return sqlite3_changes(_db);
}

} // namespace brackwold
