// The connection to the file and its statements, how a failure is told, the schema's migration and the write-ahead
// log's index.

#include "backend/store/sqlite_connection.h"

#include "backend/store/schema_steps.h"

#include <fmt/format.h>

namespace brackwold {

namespace {

/// The pages of the write-ahead log's index are of this size; the first begins with its header.
constexpr int WalIndexPageBytes = 32768;

} // namespace

// Statements go first, since sqlite3_close_v2 keeps a connection alive while any of them is left.
// A slot whose preparation failed holds null, which sqlite3_finalize ignores.
SqliteStore::Connection::~Connection() {
    for (auto& [text, statement] : _statements)
        sqlite3_finalize(statement);
    sqlite3_close_v2(_db);
}

void SqliteStore::Connection::Fail(std::string_view what) const {
    const std::string message = fmt::format("The backend store failed to {}: {}", what, sqlite3_errmsg(_db));
    // The low byte is the primary code: an extended one such as SQLITE_IOERR_READ, 266, comes to
    // 10, SQLITE_IOERR. Fail reads the connection's latest error, so it must be called before
    // another SQLite call replaces it.
    switch (sqlite3_errcode(_db) & 0xff) {
    case SQLITE_FULL: throw StoreFull(message);
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_BUSY:
    case SQLITE_LOCKED: throw StoreUnavailable(message);
    default: throw StoreError(message);
    }
}

void SqliteStore::Connection::Execute(const char* sql) {
    if (sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(sql);
}

int SqliteStore::Connection::StoredVersion() {
    const auto version = static_cast<int>(Single("PRAGMA user_version"));
    // The file is taken to be at step 1 here, so that Migrate does not run that step again on
    // tables that exist.
    if (version == 0 && Single("SELECT count(*) FROM sqlite_master WHERE name = 'nodes'") > 0)
        return 1;
    return version;
}

/// Another process opening the file waits for the transaction. The version is the file's user_version.
void SqliteStore::Connection::Migrate() {
    const auto start = std::chrono::steady_clock::now();
    // Takes the write lock before the version is read. Otherwise two processes could read the same
    // version and both run the same steps.
    Execute("BEGIN IMMEDIATE");
    try {
        const int version = StoredVersion();
        const std::span<const SchemaStep> steps = StepsAfter(SqliteSchemaSteps(), version);
        for (const SchemaStep& step : steps)
            Execute(std::string(step.Statements).c_str());
        // A number, not a value that can be bound.
        const bool stamps = !steps.empty() || version != static_cast<int>(Single("PRAGMA user_version"));
        if (stamps)
            Execute(fmt::format("PRAGMA user_version = {}", SqliteSchemaSteps().size()).c_str());
        Execute("COMMIT");
        if (stamps)
            LogMigration("SQLite", version, static_cast<int>(SqliteSchemaSteps().size()),
                         std::chrono::steady_clock::now() - start);
    } catch (...) {
        // Called directly and not through Execute, so that a failing rollback cannot replace the
        // exception being passed on.
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// A query without rows gives 0. The number is read before the statement is finalized, as the row
// goes with it.
std::int64_t SqliteStore::Connection::Single(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr) != SQLITE_OK)
        Fail("prepare a statement");
    const int stepped = sqlite3_step(statement);
    const std::int64_t number = stepped == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
    sqlite3_finalize(statement);
    if (stepped != SQLITE_ROW && stepped != SQLITE_DONE)
        Fail(sql);
    return number;
}

SqliteStore::Connection::Statement SqliteStore::Connection::Prepare(const char* sql) {
    // The key is the pointer, not the characters, so `sql` must be a constant that stays at its
    // address. Statements of one text share one sqlite3_stmt, so a second must not be made while
    // the first is in use.
    sqlite3_stmt*& statement = _statements[sql];
    if (!statement && sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        Fail("prepare a statement");
    return {*this, statement};
}

// No row gives nullopt, while a row whose column is NULL gives an empty string.
std::optional<std::string> SqliteStore::Connection::OneText(Statement& statement) {
    if (!statement.Step())
        return std::nullopt;
    return statement.Text(0);
}

std::vector<StoredDocument> SqliteStore::Connection::StoredDocuments(Statement& statement) {
    std::vector<StoredDocument> documents;
    while (statement.Step())
        documents.push_back({statement.Text(0), statement.Text(1)});
    return documents;
}

bool SqliteStore::Connection::WritesAhead() {
    Statement statement = Prepare("PRAGMA journal_mode");
    return OneText(statement) == "wal";
}

// The pointer belongs to SQLite and must not be freed or written through.
const volatile std::uint32_t* SqliteStore::Connection::WalIndex() {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(_db, "main", SQLITE_FCNTL_FILE_POINTER, static_cast<void*>(&file)) != SQLITE_OK || !file ||
        !file->pMethods || file->pMethods->iVersion < 2 || !file->pMethods->xShmMap)
        return nullptr;
    volatile void* region = nullptr;
    // The 0 before `&region` asks SQLite not to create the page: if it does not exist yet, the
    // call succeeds with a null region, and the caller gets null.
    if (file->pMethods->xShmMap(file, 0, WalIndexPageBytes, 0, &region) != SQLITE_OK)
        return nullptr;
    return static_cast<const volatile std::uint32_t*>(region);
}

} // namespace brackwold
