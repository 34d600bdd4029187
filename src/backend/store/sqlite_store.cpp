// The store's one connection: opened, moved aside when the file is no database, and kept as an image when the data
// folder is in memory; how a read and a write run on it.

#include "backend/store/sqlite_store.h"

#include "backend/store/schema_steps.h"
#include "backend/store/sqlite_connection.h"
#include "base/files/i_file_system.h"
#include "base/log/log.h"
#include "base/time/i_clock.h"

#include <algorithm>

#include <fmt/format.h>

namespace brackwold {

namespace {

/// How long a store that could not open its file waits before it tries again.
constexpr std::int64_t ReopenPeriodMs = 5000;

} // namespace

SqliteStore::SqliteStore(IFileSystem& dataFolder, std::string fileName, const IClock& clock, OutageTimes outageTimes,
                         SchemaUse schema)
    : _folder(dataFolder),
      _fileName(std::move(fileName)),
      _clock(clock),
      _native(_folder.NativePath(_fileName)),
      _schema(schema),
      _spell(outageTimes) {
    try {
        OpenOrMoveAside();
    } catch (const StoreUnavailable& error) {
        // A full disk, or a file that another process holds, is no damage: the file stays as it is, and the store
        // opens it at a later use.
        _closedBecause = error.what();
        _openingFault = error.what();
        _nextOpening = _clock.UtcNow().ToUnixTimeMilliseconds() + ReopenPeriodMs;
        NoteUnusable(error, false, _spell.UseBegins());
    }
}

void SqliteStore::Used(bool writes, const std::function<void()>& use) {
    const std::int64_t began = _spell.UseBegins();
    try {
        use();
    } catch (const StoreOutage&) {
        throw;
    } catch (const StoreUnavailable& error) {
        NoteUnusable(error, writes, began);
        throw StoreOutage(error.what());
    }
    NoteUsed(writes, began);
}

void SqliteStore::NoteUnusable(const StoreUnavailable& error, bool writes, std::int64_t began) {
    // In the journal's mode reads go on while another process writes, or while the disk is full.
    const bool full = writes && dynamic_cast<const StoreFull*>(&error) != nullptr;
    if (_spell.Failed({.WriteRefused = writes, .OutOfRoom = full}, began) == OutageNews::Begins)
        LogWarning("The backend store cannot use its file for now, and answers Unavailable until it can: {}",
                   error.what());
}

void SqliteStore::NoteUsed(bool writes, std::int64_t began) {
    if (const std::optional<double> seconds = _spell.Succeeded(writes, began))
        LogInfo("The backend store can use its file again, after {:.1f} s", *seconds);
}

StoreStatistics SqliteStore::Statistics() const {
    return {.Outages = _spell.Count(),
            .Reachable = !_spell.Lasts(),
            .Answers = _spell.Answers(),
            .SchemaVersion = static_cast<int>(SqliteSchemaSteps().size()),
            .StatementSteps = _steps.load()};
}

void SqliteStore::OpenOrMoveAside() {
    try {
        try {
            Open();
        } catch (const StoreUnavailable&) {
            throw;
        } catch (const StoreError&) {
            if (_schema == SchemaUse::AsItIs)
                throw;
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
    const bool migrates = _schema == SchemaUse::Migrate;
    const int flags = SQLITE_OPEN_READWRITE | (migrates ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_FULLMUTEX;
    if (_native && migrates)
        std::filesystem::create_directories(_native->parent_path());
    const std::string name = _native ? _native->string() : ":memory:";
    const int opened = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    _connection = std::make_unique<Connection>(db, _steps);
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
        // A reader leaves the file's mode and journal as they are.
        if (migrates) {
            // The journal files that SQLite makes take the file's own mode.
            std::filesystem::permissions(*_native,
                                         std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
            _connection->Execute("PRAGMA journal_mode = WAL");
        }
        // Each commit reaches the disk before it is answered.
        _connection->Execute("PRAGMA synchronous = FULL");
    }
    // Reading the schema is where a file that is no database, or a damaged one, first fails.
    _connection->Execute("PRAGMA quick_check");
    if (migrates)
        _connection->Migrate();
    else
        RequireLastStep(SqliteSchemaSteps(), _connection->StoredVersion());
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
    Used(false, [&] { ReadOn(work); });
}

void SqliteStore::Write(const Work& work) {
    Used(true, [&] { WriteOn(work); });
}

void SqliteStore::ReadOn(const Work& work) {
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

void SqliteStore::WriteOn(const Work& work) {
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

} // namespace brackwold
