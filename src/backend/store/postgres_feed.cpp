// The change feed: what each write changed, numbered, for the nodes to read after their notice or their timed poll.

#include "backend/store/postgres_connection.h"

#include <algorithm>
#include <mutex>

namespace brackwold {

using PostgresParts::Result;

namespace {

constexpr std::int64_t ChangesKept = 10000;
/// The feed is trimmed by each connection after this many transactions that added to it, not after every one.
constexpr int TrimEvery = 64;
/// Adds a change to the feed. The row keeps its transaction's id, by which a reader finds the changes of transactions
/// that took their numbers before it read and committed after (see Changes).
constexpr const char* AddChange = "INSERT INTO changes(what) VALUES($1)";
/// The changes past the cursor, and those of transactions that were still open at the last read, whatever their
/// numbers (the schema's changes_after, whose plan is made once); with the oldest transaction still open now, below
/// which every transaction has ended. The function sees what the statement sees.
constexpr const char* ReadChanges = "SELECT c.change_seq, c.change_what, c.change_xid::text, h.xmin::text "
                                    "FROM (SELECT pg_snapshot_xmin(pg_current_snapshot()) AS xmin) h "
                                    "LEFT JOIN changes_after($1, $2::text::xid8) c ON true ORDER BY c.change_seq";

} // namespace

void PostgresStore::Connection::Changed(std::string_view what) {
    RequireWrites();
    Defer(AddChange, what);
    _changed = true;
}

void PostgresStore::Connection::TrimChanges() {
    if (++_changingTransactions % TrimEvery == 0)
        Defer("DELETE FROM changes WHERE seq <= (SELECT MAX(seq) FROM changes) - $1", ChangesKept);
}

std::int64_t PostgresStore::Connection::LatestChange(FeedReader& reader) {
    const Result result = Run("SELECT COALESCE(MAX(seq), 0), pg_snapshot_xmin(pg_current_snapshot())::text "
                              "FROM changes");
    reader = {.Horizon = std::stoull(Text(result, 0, 1))};
    return Number(result, 0, 0);
}

/// Numbers are taken when a change is added but become visible at the commit, so a transaction may show a change
/// below the cursor after the reader has passed it. Every transaction that was open at the last read has an id at or
/// above that read's horizon; its changes are read again until the horizon passes it, and told once.
std::vector<std::string> PostgresStore::Connection::Changes(std::int64_t& cursor, FeedReader& reader) {
    const Result result = Run(ReadChanges, cursor, std::to_string(reader.Horizon));
    std::vector<std::string> changes;
    const int rows = PQntuples(result.get());
    for (int row = 0; row < rows; ++row) {
        if (row == 0)
            reader.Horizon = std::stoull(Text(result, 0, 3));
        if (PQgetisnull(result.get(), row, 0))
            continue;
        const std::int64_t seq = Number(result, row, 0);
        const std::uint64_t xid = std::stoull(Text(result, row, 2));
        cursor = std::max(cursor, seq);
        if (reader.Told.emplace(seq, xid).second)
            changes.push_back(Text(result, row, 1));
    }
    // What ended before the horizon is not read again.
    std::erase_if(reader.Told, [&](const auto& told) { return told.second < reader.Horizon; });
    return changes;
}

std::int64_t PostgresStore::LatestChange() {
    std::int64_t latest = 0;
    const std::scoped_lock lock(_feedMutex);
    Run([&](IStoreTransaction& transaction) { latest = static_cast<Connection&>(transaction).LatestChange(_feed); },
        false);
    return latest;
}

std::vector<std::string> PostgresStore::Changes(std::int64_t& cursor) {
    std::vector<std::string> changes;
    const std::scoped_lock lock(_feedMutex);
    Run([&](IStoreTransaction& transaction) { changes = static_cast<Connection&>(transaction).Changes(cursor, _feed); },
        false);
    return changes;
}

} // namespace brackwold
