// The change feed: what each write changed, numbered, and whether anything committed since the feed was last read,
// told without a query where it can be.

#include "backend/store/sqlite_connection.h"

#include <atomic>

namespace brackwold {

namespace {

/// How many entries of the change feed are kept for processes that read it late.
constexpr std::int64_t ChangesKept = 10000;

} // namespace

void SqliteStore::Connection::Changed(std::string_view what) {
    Prepare("INSERT INTO changes(what) VALUES(?)").Bind(what).Step();
    _changed = true;
}

void SqliteStore::Connection::TrimChanges() {
    Prepare("DELETE FROM changes WHERE seq <= (SELECT MAX(seq) FROM changes) - ?").Bind(ChangesKept).Step();
}

std::int64_t SqliteStore::Connection::LatestChange() {
    Statement last = Prepare("SELECT COALESCE(MAX(seq), 0) FROM changes");
    last.Step();
    return last.Number(0);
}

std::vector<std::string> SqliteStore::Connection::Changes(std::int64_t& cursor) {
    Statement statement = Prepare("SELECT seq, what FROM changes WHERE seq > ? ORDER BY seq");
    statement.Bind(cursor);
    std::vector<std::string> changes;
    while (statement.Step()) {
        cursor = statement.Number(0);
        changes.push_back(statement.Text(1));
    }
    return changes;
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
    std::int64_t latest = 0;
    Used(false, [&] { latest = LatestChangeOn(); });
    return latest;
}

std::vector<std::string> SqliteStore::Changes(std::int64_t& cursor) {
    std::vector<std::string> changes;
    Used(false, [&] { changes = ChangesOn(cursor); });
    return changes;
}

std::int64_t SqliteStore::LatestChangeOn() {
    const std::lock_guard lock(_mutex);
    // Taken first: a commit after it is one that the query may have missed, and it moves the standing.
    Connection& connection = Opened();
    const Standing before = StandingNow();
    const std::int64_t latest = connection.LatestChange();
    _feedStanding = before;
    _feedEnd = latest;
    return latest;
}

std::vector<std::string> SqliteStore::ChangesOn(std::int64_t& cursor) {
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
