#pragma once

// One connection of SqliteStore and the transaction that runs on it. Its files go by family: the connection, its
// statements and the schema's migration (sqlite_connection.cpp), the values of the nodes, documents, accounts, jobs and
// kept records, and the change feed.

#include "backend/store/sqlite_store.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sqlite3.h>

namespace brackwold {

/// One connection and its prepared statements, each made once from a constant text.
class SqliteStore::Connection final : public IStoreTransaction {
public:
    /// Counts the steps of its statements into `steps` (StoreStatistics::StatementSteps), which outlives it.
    Connection(sqlite3* db, std::atomic<std::int64_t>& steps) : _db(db), _steps(steps) {}
    ~Connection() override;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* Db() const { return _db; }

    /// Throws what the connection's last failure was: StoreUnavailable for a full or failing disk, or a file that
    /// another process holds; StoreError for anything else.
    [[noreturn]] void Fail(std::string_view what) const;
    void Execute(const char* sql);

    /// Takes the file through the schema's steps that it has not had, in one transaction.
    void Migrate();
    /// The schema's step that the file stands at, 0 for none. A file made before the schema had a version holds the
    /// tables of step 1 and version 0.
    int StoredVersion();

    /// Whether the database writes ahead to a log, as every connection to it then does.
    bool WritesAhead();
    /// The first page of the write-ahead log's index, which begins with the two copies of its header, in the memory
    /// that every connection to the file shares; none when the log is not open. It stays mapped where it is until the
    /// connection closes, as SQLite's own log keeps it.
    const volatile std::uint32_t* WalIndex();

    // The nodes' values (sqlite_nodes.cpp).
    std::optional<std::string> Node(std::string_view path) override;
    std::optional<std::string> NodeHead(std::string_view path, int characters) override;
    NodeAndHeadAbove NodeWithHead(std::string_view path, std::string_view headPath, int characters) override;
    void SetNode(std::string_view path, std::string_view json) override;
    // A write transaction holds the whole database already.
    void Hold(std::string_view) override {}
    void RemoveTree(std::string_view path) override;
    std::vector<std::pair<std::string, std::string>> NodesBelow(std::string_view path) override;

    // Documents (sqlite_documents.cpp).
    std::optional<std::string> Document(std::string_view collection, std::string_view id) override;
    std::vector<std::optional<std::string>> Documents(std::span<const DocumentKey> keys) override;
    void AddDocument(std::string_view collection, std::string_view id, std::string_view json, std::int64_t rank,
                     std::string_view label) override;
    void PutDocument(std::string_view collection, std::string_view id, std::string_view json, std::int64_t rank,
                     std::string_view label) override;
    void RemoveDocument(std::string_view collection, std::string_view id) override;
    std::vector<StoredDocument> DocumentsByRank(std::string_view collection, std::optional<std::int64_t> above,
                                                int limit) override;
    RankedDocuments DocumentsByRankWith(std::string_view collection, std::optional<std::int64_t> above, int limit,
                                        std::string_view id) override;
    std::int64_t CountByRank(std::string_view collection, std::optional<std::int64_t> above) override;
    std::vector<StoredDocument> DocumentsByLabel(std::string_view collection, std::string_view prefix,
                                                 int limit) override;

    // Accounts, credentials and tokens (sqlite_accounts.cpp).
    void CreateAccount(const StoredAccount& account) override;
    std::optional<StoredAccount> Account(std::string_view userId) override;
    void RemoveAccount(std::string_view userId) override;
    void AddCredential(std::string_view hash, std::string_view provider, std::string_view userId) override;
    std::optional<StoredCredential> Credential(std::string_view hash) override;
    std::vector<std::string> Providers(std::string_view userId) override;
    void RemoveCredentials(std::string_view userId, std::string_view provider) override;
    void AddToken(std::string_view hash, std::string_view userId, std::int64_t createdMs) override;
    std::optional<std::string> TokenOwner(std::string_view hash) override;
    void RemoveToken(std::string_view hash) override;
    int RemoveTokensBeyond(std::string_view userId, int kept) override;
    std::string KeepSecret(std::string_view name, std::string_view made) override;
    std::optional<std::string> Secret(std::string_view name) override;
    void PutSecret(std::string_view name, std::string_view value) override;

    // Jobs and kept records (sqlite_records.cpp).
    std::optional<std::int64_t> JobRun(std::string_view job) override;
    void SetJobRun(std::string_view job, std::int64_t ms) override;
    KeptChange Keep(KeptKind kind, std::span<const KeptRecord> records, bool makeRoom) override;
    std::vector<KeptRecord> Kept(KeptKind kind, std::string_view environment, std::int64_t fromMs, std::int64_t untilMs,
                                 std::string_view name) override;
    KeptTrim TrimKept(KeptKind kind, std::int64_t records, std::int64_t bytes) override;
    std::int64_t RemoveKeptBefore(KeptKind kind, std::int64_t receivedMs) override;
    std::int64_t KeptBytes(KeptKind kind) override;
    void RemoveKeptOf(std::string_view userId) override;

    // The change feed (sqlite_feed.cpp).
    void Changed(std::string_view what) override;
    /// Whether the transaction so far named a change, and forgets it.
    bool TakeChanged() { return std::exchange(_changed, false); }
    void TrimChanges();
    std::int64_t LatestChange();
    std::vector<std::string> Changes(std::int64_t& cursor);

private:
    /// A statement bound to its arguments, reset when it goes.
    class Statement {
    public:
        Statement(Connection& connection, sqlite3_stmt* statement) : _connection(connection), _statement(statement) {}
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        ~Statement() {
            _connection._steps += sqlite3_stmt_status(_statement, SQLITE_STMTSTATUS_VM_STEP, 1);
            sqlite3_reset(_statement);
            sqlite3_clear_bindings(_statement);
        }

        Statement& Bind(std::string_view text) {
            Check(
                sqlite3_bind_text(_statement, ++_bound, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
            return *this;
        }
        Statement& Bind(std::int64_t number) {
            Check(sqlite3_bind_int64(_statement, ++_bound, number));
            return *this;
        }

        /// True while there is a row.
        bool Step() {
            const int result = sqlite3_step(_statement);
            if (result == SQLITE_ROW)
                return true;
            if (result != SQLITE_DONE)
                _connection.Fail("run a statement");
            return false;
        }

        std::string Text(int column) const {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
            return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))) : "";
        }
        std::int64_t Number(int column) const { return sqlite3_column_int64(_statement, column); }

    private:
        void Check(int result) const {
            if (result != SQLITE_OK)
                _connection.Fail("bind a value");
        }

        Connection& _connection;
        sqlite3_stmt* _statement;
        int _bound = 0;
    };

    /// The one number that a query gives.
    std::int64_t Single(const char* sql);
    /// Drops up to `records` of the oldest of the sender that holds the most of the kind's table; gives how many.
    KeptTrim RemoveFromRichest(KeptKind kind, std::int64_t records);
    Statement Prepare(const char* sql);
    static std::optional<std::string> OneText(Statement& statement);
    /// The id and text of each row that the statement gives.
    static std::vector<StoredDocument> StoredDocuments(Statement& statement);

    sqlite3* _db;
    std::map<const char*, sqlite3_stmt*> _statements;
    std::atomic<std::int64_t>& _steps;
    bool _changed = false;
};

} // namespace brackwold
