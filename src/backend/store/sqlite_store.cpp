#include "backend/store/sqlite_store.h"

#include "backend/store/rank_counts.h"
#include "backend/store/schema_steps.h"
#include "base/files/i_file_system.h"
#include "base/log/log.h"
#include "base/time/i_clock.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <map>

#include <fmt/format.h>
#include <sqlite3.h>

namespace brackwold {

namespace {

/// The statements of each kind of kept record, whose tables have the same columns.
struct KeptStatements {
    const char* Keep;
    const char* Read;
    const char* RemoveBefore;
    const char* RemoveOf;
};

constexpr KeptStatements AnalyticsEventStatements = {
    "INSERT INTO analytics_events(environment, user_id, id, name, at_ms, received_ms, json) "
    "VALUES(?, ?, ?, ?, ?, ?, ?) ON CONFLICT(user_id, id) DO NOTHING",
    "SELECT user_id, id, name, at_ms, received_ms, json FROM analytics_events WHERE environment = ? AND at_ms >= ? "
    "AND at_ms < ? AND (? = '' OR name = ?) ORDER BY at_ms, user_id, id",
    "DELETE FROM analytics_events WHERE received_ms < ?",
    "DELETE FROM analytics_events WHERE user_id = ?",
};

constexpr KeptStatements CrashReportStatements = {
    "INSERT INTO crash_reports(environment, user_id, id, name, at_ms, received_ms, json) "
    "VALUES(?, ?, ?, ?, ?, ?, ?) ON CONFLICT(user_id, id) DO NOTHING",
    "SELECT user_id, id, name, at_ms, received_ms, json FROM crash_reports WHERE environment = ? AND at_ms >= ? "
    "AND at_ms < ? AND (? = '' OR name = ?) ORDER BY at_ms, user_id, id",
    "DELETE FROM crash_reports WHERE received_ms < ?",
    "DELETE FROM crash_reports WHERE user_id = ?",
};

const KeptStatements& StatementsOf(KeptKind kind) {
    return kind == KeptKind::AnalyticsEvent ? AnalyticsEventStatements : CrashReportStatements;
}

/// How many entries of the change feed are kept for processes that read it late.
constexpr std::int64_t ChangesKept = 10000;

/// How long a store that could not open its file waits before it tries again.
constexpr std::int64_t ReopenPeriodMs = 5000;

/// The pages of the write-ahead log's index are of this size; the first begins with its header.
constexpr int WalIndexPageBytes = 32768;

/// Beyond every UTF-8 text that starts with the same bytes, for ranges over a prefix.
std::string PastPrefix(std::string_view prefix) {
    return std::string(prefix) + "\xF4\x8F\xBF\xBF";
}

} // namespace

/// One connection and its prepared statements, each made once from a constant text.
class SqliteStore::Connection final : public IStoreTransaction {
public:
    explicit Connection(sqlite3* db) : _db(db) {}

    ~Connection() override {
        for (auto& [text, statement] : _statements)
            sqlite3_finalize(statement);
        sqlite3_close_v2(_db);
    }

    sqlite3* Db() const { return _db; }

    [[noreturn]] void Fail(std::string_view what) const {
        const std::string message = fmt::format("The backend store failed to {}: {}", what, sqlite3_errmsg(_db));
        switch (sqlite3_errcode(_db) & 0xff) {
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_BUSY:
        case SQLITE_LOCKED: throw StoreUnavailable(message);
        default: throw StoreError(message);
        }
    }

    void Execute(const char* sql) {
        if (sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            Fail(sql);
    }

    /// Takes the file through the schema's steps that it has not had, in one transaction, which another process
    /// opening the file waits for. The version is the file's user_version; a file made before the schema had a
    /// version holds the tables of step 1 and version 0.
    void Migrate() {
        Execute("BEGIN IMMEDIATE");
        try {
            int version = static_cast<int>(Single("PRAGMA user_version"));
            if (version == 0 && Single("SELECT count(*) FROM sqlite_master WHERE name = 'nodes'") > 0)
                version = 1;
            const std::span<const SchemaStep> steps = StepsAfter(SqliteSchemaSteps(), version);
            for (const SchemaStep& step : steps)
                Execute(std::string(step.Statements).c_str());
            // A number, not a value that can be bound.
            if (!steps.empty() || version != static_cast<int>(Single("PRAGMA user_version")))
                Execute(fmt::format("PRAGMA user_version = {}", SqliteSchemaSteps().size()).c_str());
            Execute("COMMIT");
        } catch (...) {
            sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    /// The one number that a query gives.
    std::int64_t Single(const char* sql) {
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

    /// A statement bound to its arguments, reset when it goes.
    class Statement {
    public:
        Statement(Connection& connection, sqlite3_stmt* statement) : _connection(connection), _statement(statement) {}
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        ~Statement() {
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

    Statement Prepare(const char* sql) {
        sqlite3_stmt*& statement = _statements[sql];
        if (!statement && sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
            Fail("prepare a statement");
        return {*this, statement};
    }

    std::optional<std::string> OneText(Statement& statement) {
        if (!statement.Step())
            return std::nullopt;
        return statement.Text(0);
    }

    std::optional<std::string> Node(std::string_view path) override {
        return OneText(Prepare("SELECT value FROM nodes WHERE path = ?").Bind(path));
    }

    std::optional<std::string> NodeHead(std::string_view path, int characters) override {
        return OneText(
            Prepare("SELECT substr(value, 1, ?) FROM nodes WHERE path = ?").Bind(std::int64_t{characters}).Bind(path));
    }

    NodeAndHeadAbove NodeWithHead(std::string_view path, std::string_view headPath, int characters) override {
        return {.Node = Node(path), .Head = NodeHead(headPath, characters)};
    }

    void SetNode(std::string_view path, std::string_view json) override {
        Prepare("INSERT INTO nodes(path, value) VALUES(?, ?) ON CONFLICT(path) DO UPDATE SET value = excluded.value")
            .Bind(path)
            .Bind(json)
            .Step();
    }

    // A write transaction holds the whole database already.
    void Hold(std::string_view) override {}

    void RemoveTree(std::string_view path) override {
        const std::string below = std::string(path) + "/";
        // '0' follows '/', so the range holds exactly the paths below.
        Prepare("DELETE FROM nodes WHERE path = ? OR (path > ? AND path < ?)")
            .Bind(path)
            .Bind(below)
            .Bind(std::string(path) + "0")
            .Step();
    }

    std::vector<std::pair<std::string, std::string>> NodesBelow(std::string_view path) override {
        Statement statement = Prepare("SELECT path, value FROM nodes WHERE path > ? AND path < ? ORDER BY path");
        statement.Bind(std::string(path) + "/").Bind(std::string(path) + "0");
        std::vector<std::pair<std::string, std::string>> nodes;
        while (statement.Step())
            nodes.emplace_back(statement.Text(0), statement.Text(1));
        return nodes;
    }

    std::optional<std::string> Document(std::string_view collection, std::string_view id) override {
        return OneText(Prepare("SELECT json FROM documents WHERE collection = ? AND id = ?").Bind(collection).Bind(id));
    }

    std::vector<std::optional<std::string>> Documents(std::span<const DocumentKey> keys) override {
        std::vector<std::optional<std::string>> documents;
        documents.reserve(keys.size());
        for (const DocumentKey& key : keys)
            documents.push_back(Document(key.Collection, key.Id));
        return documents;
    }

    void AddDocument(std::string_view collection, std::string_view id, std::string_view json, std::int64_t rank,
                     std::string_view label) override {
        Prepare("INSERT INTO documents(collection, id, json, rank, label) VALUES(?, ?, ?, ?, ?) "
                "ON CONFLICT(collection, id) DO NOTHING")
            .Bind(collection)
            .Bind(id)
            .Bind(json)
            .Bind(rank)
            .Bind(label)
            .Step();
    }

    void PutDocument(std::string_view collection, std::string_view id, std::string_view json, std::int64_t rank,
                     std::string_view label) override {
        Prepare("INSERT INTO documents(collection, id, json, rank, label) VALUES(?, ?, ?, ?, ?) "
                "ON CONFLICT(collection, id) DO UPDATE SET json = excluded.json, rank = excluded.rank, "
                "label = excluded.label")
            .Bind(collection)
            .Bind(id)
            .Bind(json)
            .Bind(rank)
            .Bind(label)
            .Step();
    }

    void RemoveDocument(std::string_view collection, std::string_view id) override {
        Prepare("DELETE FROM documents WHERE collection = ? AND id = ?").Bind(collection).Bind(id).Step();
    }

    std::vector<StoredDocument> DocumentsByRank(std::string_view collection, std::optional<std::int64_t> above,
                                                int limit) override {
        Statement statement = Prepare("SELECT id, json FROM documents WHERE collection = ? AND rank > ? "
                                      "ORDER BY rank DESC, id DESC LIMIT ?");
        statement.Bind(collection)
            .Bind(above.value_or(std::numeric_limits<std::int64_t>::min()))
            .Bind(std::int64_t{limit > 0 ? limit : -1});
        std::vector<StoredDocument> documents;
        while (statement.Step())
            documents.push_back({statement.Text(0), statement.Text(1)});
        std::ranges::reverse(documents);
        return documents;
    }

    RankedDocuments DocumentsByRankWith(std::string_view collection, std::optional<std::int64_t> above, int limit,
                                        std::string_view id) override {
        return {.Ranked = DocumentsByRank(collection, above, limit), .Document = Document(collection, id)};
    }

    std::int64_t CountByRank(std::string_view collection, std::optional<std::int64_t> above) override {
        if (RankCounts::IsCounted(collection) && !above) {
            Statement all = Prepare("SELECT COALESCE(SUM(amount), 0) FROM rank_counts WHERE collection = ? AND "
                                    "level = -1");
            all.Bind(collection).Step();
            return all.Number(0);
        }
        if (RankCounts::IsCounted(collection) && *above >= 0) {
            // At each level, the buckets after the rank's own that share its bucket of the level above; the levels
            // first, as the planner would otherwise read every bucket of the collection.
            Statement counted = Prepare("SELECT COALESCE(SUM(c.amount), 0) FROM rank_levels v CROSS JOIN rank_counts c "
                                        "ON c.collection = ?1 AND "
                                        "c.level = v.level AND c.bucket > (?2 >> (4 * v.level)) AND "
                                        "c.bucket < (((?2 >> (4 * v.level)) >> 4) + 1) << 4 WHERE v.level >= 0");
            counted.Bind(collection).Bind(*above).Step();
            return counted.Number(0);
        }
        Statement statement = Prepare("SELECT COUNT(*) FROM documents WHERE collection = ? AND rank > ?");
        statement.Bind(collection).Bind(above.value_or(std::numeric_limits<std::int64_t>::min()));
        statement.Step();
        return statement.Number(0);
    }

    std::vector<StoredDocument> DocumentsByLabel(std::string_view collection, std::string_view prefix,
                                                 int limit) override {
        Statement statement =
            Prepare("SELECT id, json FROM documents WHERE collection = ? AND label >= ? AND label < ? "
                    "ORDER BY label, id LIMIT ?");
        statement.Bind(collection).Bind(prefix).Bind(PastPrefix(prefix)).Bind(std::int64_t{limit > 0 ? limit : -1});
        std::vector<StoredDocument> documents;
        while (statement.Step())
            documents.push_back({statement.Text(0), statement.Text(1)});
        return documents;
    }

    void CreateAccount(const StoredAccount& account) override {
        Prepare("INSERT INTO accounts(user_id, display_name, created_ms) VALUES(?, ?, ?)")
            .Bind(account.UserId)
            .Bind(account.DisplayName)
            .Bind(account.CreatedMs)
            .Step();
    }

    std::optional<StoredAccount> Account(std::string_view userId) override {
        Statement statement = Prepare("SELECT display_name, created_ms FROM accounts WHERE user_id = ?");
        statement.Bind(userId);
        if (!statement.Step())
            return std::nullopt;
        return StoredAccount{std::string(userId), statement.Text(0), statement.Number(1)};
    }

    void RemoveAccount(std::string_view userId) override {
        Prepare("DELETE FROM tokens WHERE user_id = ?").Bind(userId).Step();
        Prepare("DELETE FROM credentials WHERE user_id = ?").Bind(userId).Step();
        Prepare("DELETE FROM accounts WHERE user_id = ?").Bind(userId).Step();
    }

    void AddCredential(std::string_view hash, std::string_view provider, std::string_view userId) override {
        Prepare("INSERT INTO credentials(hash, provider, user_id) VALUES(?, ?, ?)")
            .Bind(hash)
            .Bind(provider)
            .Bind(userId)
            .Step();
    }

    std::optional<StoredCredential> Credential(std::string_view hash) override {
        Statement statement = Prepare("SELECT provider, user_id FROM credentials WHERE hash = ?");
        statement.Bind(hash);
        if (!statement.Step())
            return std::nullopt;
        return StoredCredential{statement.Text(0), statement.Text(1)};
    }

    std::vector<std::string> Providers(std::string_view userId) override {
        Statement statement = Prepare("SELECT DISTINCT provider FROM credentials WHERE user_id = ? ORDER BY provider");
        statement.Bind(userId);
        std::vector<std::string> providers;
        while (statement.Step())
            providers.push_back(statement.Text(0));
        return providers;
    }

    void RemoveCredentials(std::string_view userId, std::string_view provider) override {
        Prepare("DELETE FROM credentials WHERE user_id = ? AND provider = ?").Bind(userId).Bind(provider).Step();
    }

    void AddToken(std::string_view hash, std::string_view userId, std::int64_t createdMs) override {
        Prepare("INSERT INTO tokens(hash, user_id, created_ms) VALUES(?, ?, ?)")
            .Bind(hash)
            .Bind(userId)
            .Bind(createdMs)
            .Step();
    }

    std::optional<std::string> TokenOwner(std::string_view hash) override {
        return OneText(Prepare("SELECT user_id FROM tokens WHERE hash = ?").Bind(hash));
    }

    void RemoveToken(std::string_view hash) override { Prepare("DELETE FROM tokens WHERE hash = ?").Bind(hash).Step(); }

    int RemoveTokensBeyond(std::string_view userId, int kept) override {
        Prepare("DELETE FROM tokens WHERE user_id = ? AND hash NOT IN "
                "(SELECT hash FROM tokens WHERE user_id = ? ORDER BY rowid DESC LIMIT ?)")
            .Bind(userId)
            .Bind(userId)
            .Bind(std::int64_t{kept})
            .Step();
        return sqlite3_changes(_db);
    }

    std::optional<std::int64_t> JobRun(std::string_view job) override {
        Statement statement = Prepare("SELECT last_run_ms FROM jobs WHERE name = ?");
        statement.Bind(job);
        if (!statement.Step())
            return std::nullopt;
        return statement.Number(0);
    }

    void SetJobRun(std::string_view job, std::int64_t ms) override {
        Prepare("INSERT INTO jobs(name, last_run_ms) VALUES(?, ?) "
                "ON CONFLICT(name) DO UPDATE SET last_run_ms = excluded.last_run_ms")
            .Bind(job)
            .Bind(ms)
            .Step();
    }

    void Keep(KeptKind kind, const KeptRecord& record) override {
        Prepare(StatementsOf(kind).Keep)
            .Bind(record.Environment)
            .Bind(record.UserId)
            .Bind(record.Id)
            .Bind(record.Name)
            .Bind(record.AtMs)
            .Bind(record.ReceivedMs)
            .Bind(record.Json)
            .Step();
    }

    std::vector<KeptRecord> Kept(KeptKind kind, std::string_view environment, std::int64_t fromMs, std::int64_t untilMs,
                                 std::string_view name) override {
        Statement statement = Prepare(StatementsOf(kind).Read);
        statement.Bind(environment).Bind(fromMs).Bind(untilMs).Bind(name).Bind(name);
        std::vector<KeptRecord> records;
        while (statement.Step())
            records.push_back({.Environment = std::string(environment),
                               .UserId = statement.Text(0),
                               .Id = statement.Text(1),
                               .Name = statement.Text(2),
                               .AtMs = statement.Number(3),
                               .ReceivedMs = statement.Number(4),
                               .Json = statement.Text(5)});
        return records;
    }

    std::int64_t RemoveKeptBefore(KeptKind kind, std::int64_t receivedMs) override {
        Prepare(StatementsOf(kind).RemoveBefore).Bind(receivedMs).Step();
        return sqlite3_changes64(_db);
    }

    void RemoveKeptOf(std::string_view userId) override {
        for (const KeptKind kind : {KeptKind::AnalyticsEvent, KeptKind::CrashReport})
            Prepare(StatementsOf(kind).RemoveOf).Bind(userId).Step();
    }

    void Changed(std::string_view what) override {
        Prepare("INSERT INTO changes(what) VALUES(?)").Bind(what).Step();
        _changed = true;
    }

    /// Whether the transaction so far named a change, and forgets it.
    bool TakeChanged() { return std::exchange(_changed, false); }

    void TrimChanges() {
        Prepare("DELETE FROM changes WHERE seq <= (SELECT MAX(seq) FROM changes) - ?").Bind(ChangesKept).Step();
    }

    std::int64_t LatestChange() {
        Statement last = Prepare("SELECT COALESCE(MAX(seq), 0) FROM changes");
        last.Step();
        return last.Number(0);
    }

    /// Whether the database writes ahead to a log, as every connection to it then does.
    bool WritesAhead() {
        Statement statement = Prepare("PRAGMA journal_mode");
        return OneText(statement) == "wal";
    }

    /// The first page of the write-ahead log's index, which begins with the two copies of its header, in the memory
    /// that every connection to the file shares; none when the log is not open. It stays mapped where it is until the
    /// connection closes, as SQLite's own log keeps it.
    const volatile std::uint32_t* WalIndex() {
        sqlite3_file* file = nullptr;
        if (sqlite3_file_control(_db, "main", SQLITE_FCNTL_FILE_POINTER, static_cast<void*>(&file)) != SQLITE_OK ||
            !file || !file->pMethods || file->pMethods->iVersion < 2 || !file->pMethods->xShmMap)
            return nullptr;
        volatile void* region = nullptr;
        if (file->pMethods->xShmMap(file, 0, WalIndexPageBytes, 0, &region) != SQLITE_OK)
            return nullptr;
        return static_cast<const volatile std::uint32_t*>(region);
    }

    std::vector<std::string> Changes(std::int64_t& cursor) {
        Statement statement = Prepare("SELECT seq, what FROM changes WHERE seq > ? ORDER BY seq");
        statement.Bind(cursor);
        std::vector<std::string> changes;
        while (statement.Step()) {
            cursor = statement.Number(0);
            changes.push_back(statement.Text(1));
        }
        return changes;
    }

private:
    sqlite3* _db;
    std::map<const char*, sqlite3_stmt*> _statements;
    bool _changed = false;
};

SqliteStore::SqliteStore(IFileSystem& dataFolder, std::string fileName, const IClock& clock)
    : _folder(dataFolder), _fileName(std::move(fileName)), _clock(clock), _native(_folder.NativePath(_fileName)) {
    try {
        OpenOrMoveAside();
    } catch (const StoreUnavailable& error) {
        // A full disk, or a file that another process holds, is no damage: the file stays as it is, and the store
        // opens it at a later use.
        LogWarning("The backend store cannot open its file for now: {}", error.what());
        _closedBecause = error.what();
        _openingFault = error.what();
        _nextOpening = _clock.UtcNow().ToUnixTimeMilliseconds() + ReopenPeriodMs;
    }
}

void SqliteStore::OpenOrMoveAside() {
    try {
        try {
            Open();
        } catch (const StoreUnavailable&) {
            throw;
        } catch (const StoreError&) {
            _connection.reset();
            MoveAside();
            Open();
        }
    } catch (...) {
        _connection.reset();
        _walIndex = nullptr;
        throw;
    }
}

SqliteStore::Connection& SqliteStore::Opened() {
    if (_connection)
        return *_connection;
    // Not at every frame's read of the feed: a full disk stays full for a while.
    const std::int64_t now = _clock.UtcNow().ToUnixTimeMilliseconds();
    if (now < _nextOpening)
        throw StoreUnavailable(fmt::format("The backend store waits to open its file again: {}", _closedBecause));
    _nextOpening = now + ReopenPeriodMs;
    try {
        OpenOrMoveAside();
    } catch (const StoreUnavailable& error) {
        _closedBecause = error.what();
        throw;
    }
    return *_connection;
}

SqliteStore::~SqliteStore() = default;

void SqliteStore::Open() {
    _walIndex = nullptr;
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (_native)
        std::filesystem::create_directories(_native->parent_path());
    const std::string name = _native ? _native->string() : ":memory:";
    const int opened = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    _connection = std::make_unique<Connection>(db);
    if (opened != SQLITE_OK)
        _connection->Fail(fmt::format("open {}", name));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 5000);
    if (!_native) {
        if (const std::optional<std::string> image = _folder.Read(_fileName); image && !image->empty()) {
            const auto size = static_cast<sqlite3_int64>(image->size());
            auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(static_cast<sqlite3_uint64>(size)));
            std::copy(image->begin(), image->end(), bytes);
            if (sqlite3_deserialize(db, "main", bytes, size, size,
                                    SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) != SQLITE_OK)
                _connection->Fail("read its image");
        }
    } else {
        // The journal files that SQLite makes take the file's own mode.
        std::filesystem::permissions(*_native,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        _connection->Execute("PRAGMA journal_mode = WAL");
        // Each commit reaches the disk before it is answered.
        _connection->Execute("PRAGMA synchronous = FULL");
    }
    // Reading the schema is where a file that is no database, or a damaged one, first fails.
    _connection->Execute("PRAGMA quick_check");
    _connection->Migrate();
    // Only on a file that writes ahead does every commit rewrite the log's header; the log is open once the schema
    // was read.
    if (_native && _connection->WritesAhead())
        _walIndex = _connection->WalIndex();
}

void SqliteStore::MoveAside() {
    const std::int64_t now = _clock.UtcNow().ToUnixTimeSeconds();
    for (int number = 1;; ++number) {
        const std::string target = fmt::format("unreadable/{}_{}_{}", now, number, _fileName);
        if (_folder.Exists(target))
            continue;
        if (_folder.Exists(_fileName))
            _folder.Move(_fileName, target);
        // The journal belongs to the file that went; a new database must not replay it.
        for (const char* suffix : {"-wal", "-shm"})
            if (_folder.Exists(_fileName + suffix))
                _folder.Move(_fileName + suffix, target + suffix);
        return;
    }
}

void SqliteStore::SaveImage() {
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(_connection->Db(), "main", &size, 0);
    if (!bytes)
        _connection->Fail("write its image");
    const std::string image(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    sqlite3_free(bytes);
    _folder.Write(_fileName, image);
}

void SqliteStore::Read(const Work& work) {
    const std::lock_guard lock(_mutex);
    Connection& connection = Opened();
    connection.Execute("BEGIN");
    try {
        work(connection);
        connection.Execute("COMMIT");
    } catch (...) {
        sqlite3_exec(connection.Db(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteStore::Write(const Work& work) {
    const std::lock_guard lock(_mutex);
    Connection& connection = Opened();
    const sqlite3_int64 rowsBefore = sqlite3_total_changes64(connection.Db());
    connection.Execute("BEGIN IMMEDIATE");
    try {
        work(connection);
        const bool changed = connection.TakeChanged();
        if (changed)
            connection.TrimChanges();
        connection.Execute("COMMIT");
        if (changed)
            ++_commits;
    } catch (...) {
        connection.TakeChanged();
        sqlite3_exec(connection.Db(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // A transaction that changed no row leaves the image as it was, unless an earlier one could not write it.
    if (!_native && (_imageBehind || sqlite3_total_changes64(connection.Db()) != rowsBefore)) {
        try {
            SaveImage();
            _imageBehind = false;
        } catch (const FileError& error) {
            _imageBehind = true;
            throw StoreUnavailable(error.what());
        }
    }
}

SqliteStore::Standing SqliteStore::StandingNow() {
    Standing standing{.Commits = _commits};
    if (_walIndex) {
        // Read as SQLite's own readers first read it, without a lock. A copy that is being written reads as a change,
        // which costs a query and loses nothing.
        WalHeader header{};
        for (std::size_t i = 0; i < header.size(); ++i)
            header[i] = _walIndex[i];
        // The feed's query, after this, reads every commit that the header told of.
        std::atomic_thread_fence(std::memory_order_acquire);
        standing.Wal = header;
    }
    return standing;
}

std::int64_t SqliteStore::LatestChange() {
    const std::lock_guard lock(_mutex);
    // Taken first: a commit after it is one that the query may have missed, and it moves the standing.
    Connection& connection = Opened();
    const Standing before = StandingNow();
    const std::int64_t latest = connection.LatestChange();
    _feedStanding = before;
    _feedEnd = latest;
    return latest;
}

std::vector<std::string> SqliteStore::Changes(std::int64_t& cursor) {
    const std::lock_guard lock(_mutex);
    Connection& connection = Opened();
    const Standing before = StandingNow();
    // On the disk another process may commit, and only the log's header would tell; without it, the feed is queried.
    const bool toldApart = !_native || before.Wal.has_value();
    if (toldApart && cursor == _feedEnd && _feedStanding == before)
        return {};
    std::vector<std::string> changes = connection.Changes(cursor);
    _feedStanding = before;
    _feedEnd = cursor;
    return changes;
}

} // namespace brackwold
