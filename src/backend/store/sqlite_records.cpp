// The jobs' last runs, and the kept records: analytics events and crash reports, whose tables have the same columns.

#include "backend/store/kept_trim.h"
#include "backend/store/sqlite_connection.h"

#include <map>

namespace brackwold {

namespace {

/// The statements of each kind of kept record. Each table has its holdings beside it: the bytes that each sender's
/// records count for (KeptBytesOf, which the blobs' lengths give again for the rows that go), kept in the statements
/// that add and drop them, and read by their index for the senders that hold the most.
struct KeptStatements {
    const char* Hold;
    const char* Keep;
    const char* Read;
    /// What the retention takes from each holding, before it drops the rows.
    const char* ReleaseBefore;
    const char* RemoveBefore;
    /// The holdings that nothing is left of, by the retention or by a full table's room: a sender that sends again
    /// makes its own anew.
    const char* LetGo;
    const char* Richest;
    /// The sender's oldest, each with the bytes it counted for.
    const char* RemoveOldestOf;
    const char* RemoveOf;
    const char* RemoveHoldingOf;
    /// The pages of the table and of its indexes.
    const char* Bytes;
};

constexpr KeptStatements AnalyticsEventStatements = {
    "INSERT INTO analytics_holdings(user_id, bytes) VALUES(?, ?) ON CONFLICT(user_id) DO UPDATE SET bytes = bytes + "
    "excluded.bytes",
    "INSERT INTO analytics_events(environment, user_id, id, name, at_ms, received_ms, json) VALUES(?, ?, ?, ?, ?, ?, "
    "?) ON CONFLICT(user_id, id) DO NOTHING",
    "SELECT user_id, id, name, at_ms, received_ms, json FROM analytics_events WHERE environment = ? AND at_ms >= ? "
    "AND at_ms < ? AND (? = '' OR name = ?) ORDER BY at_ms, user_id, id",
    "UPDATE analytics_holdings SET bytes = bytes - (SELECT SUM(length(CAST(id AS BLOB)) + length(CAST(name AS BLOB)) "
    "+ length(CAST(json AS BLOB))) FROM analytics_events e WHERE e.user_id = analytics_holdings.user_id AND "
    "received_ms < ?1) WHERE user_id IN (SELECT user_id FROM analytics_events WHERE received_ms < ?1)",
    "DELETE FROM analytics_events WHERE received_ms < ?",
    "DELETE FROM analytics_holdings WHERE bytes <= 0",
    "SELECT user_id FROM analytics_holdings WHERE bytes > 0 ORDER BY bytes DESC LIMIT 1",
    "DELETE FROM analytics_events WHERE user_id = ?1 AND id IN (SELECT id FROM analytics_events WHERE user_id = ?1 "
    "ORDER BY received_ms LIMIT ?2) RETURNING length(CAST(id AS BLOB)) + length(CAST(name AS BLOB)) + "
    "length(CAST(json AS BLOB))",
    "DELETE FROM analytics_events WHERE user_id = ?",
    "DELETE FROM analytics_holdings WHERE user_id = ?",
    "SELECT COALESCE(SUM(pgsize), 0) FROM dbstat WHERE name IN (SELECT name FROM sqlite_schema WHERE tbl_name = "
    "'analytics_events')",
};

constexpr KeptStatements CrashReportStatements = {
    "INSERT INTO crash_holdings(user_id, bytes) VALUES(?, ?) ON CONFLICT(user_id) DO UPDATE SET bytes = bytes + "
    "excluded.bytes",
    "INSERT INTO crash_reports(environment, user_id, id, name, at_ms, received_ms, json) VALUES(?, ?, ?, ?, ?, ?, ?) "
    "ON CONFLICT(user_id, id) DO NOTHING",
    "SELECT user_id, id, name, at_ms, received_ms, json FROM crash_reports WHERE environment = ? AND at_ms >= ? AND "
    "at_ms < ? AND (? = '' OR name = ?) ORDER BY at_ms, user_id, id",
    "UPDATE crash_holdings SET bytes = bytes - (SELECT SUM(length(CAST(id AS BLOB)) + length(CAST(name AS BLOB)) + "
    "length(CAST(json AS BLOB))) FROM crash_reports e WHERE e.user_id = crash_holdings.user_id AND received_ms < ?1) "
    "WHERE user_id IN (SELECT user_id FROM crash_reports WHERE received_ms < ?1)",
    "DELETE FROM crash_reports WHERE received_ms < ?",
    "DELETE FROM crash_holdings WHERE bytes <= 0",
    "SELECT user_id FROM crash_holdings WHERE bytes > 0 ORDER BY bytes DESC LIMIT 1",
    "DELETE FROM crash_reports WHERE user_id = ?1 AND id IN (SELECT id FROM crash_reports WHERE user_id = ?1 ORDER BY "
    "received_ms LIMIT ?2) RETURNING length(CAST(id AS BLOB)) + length(CAST(name AS BLOB)) + length(CAST(json AS "
    "BLOB))",
    "DELETE FROM crash_reports WHERE user_id = ?",
    "DELETE FROM crash_holdings WHERE user_id = ?",
    "SELECT COALESCE(SUM(pgsize), 0) FROM dbstat WHERE name IN (SELECT name FROM sqlite_schema WHERE tbl_name = "
    "'crash_reports')",
};

const KeptStatements& StatementsOf(KeptKind kind) {
    return kind == KeptKind::AnalyticsEvent ? AnalyticsEventStatements : CrashReportStatements;
}

} // namespace

std::optional<std::int64_t> SqliteStore::Connection::JobRun(std::string_view job) {
    Statement statement = Prepare("SELECT last_run_ms FROM jobs WHERE name = ?");
    statement.Bind(job);
    if (!statement.Step())
        return std::nullopt;
    return statement.Number(0);
}

void SqliteStore::Connection::SetJobRun(std::string_view job, std::int64_t ms) {
    Prepare("INSERT INTO jobs(name, last_run_ms) VALUES(?, ?) "
            "ON CONFLICT(name) DO UPDATE SET last_run_ms = excluded.last_run_ms")
        .Bind(job)
        .Bind(ms)
        .Step();
}

KeptChange SqliteStore::Connection::Keep(KeptKind kind, std::span<const KeptRecord> records, bool makeRoom) {
    const KeptStatements& statements = StatementsOf(kind);
    KeptChange change;
    // The new go in after the room is made, so that a clock set back never drops what it brings.
    while (makeRoom && change.Dropped < std::ssize(records)) {
        const std::int64_t taken = RemoveFromRichest(kind, std::ssize(records) - change.Dropped).Records;
        if (taken == 0)
            break;
        change.Dropped += taken;
    }
    std::map<std::string_view, std::int64_t> bytes;
    for (const KeptRecord& record : records) {
        Prepare(statements.Keep)
            .Bind(record.Environment)
            .Bind(record.UserId)
            .Bind(record.Id)
            .Bind(record.Name)
            .Bind(record.AtMs)
            .Bind(record.ReceivedMs)
            .Bind(record.Json)
            .Step();
        // One sent again adds nothing.
        if (sqlite3_changes64(_db) == 0)
            continue;
        bytes[record.UserId] += KeptBytesOf(record);
        ++change.Taken;
    }
    for (const auto& [userId, held] : bytes)
        Prepare(statements.Hold).Bind(userId).Bind(held).Step();
    return change;
}

KeptTrim SqliteStore::Connection::RemoveFromRichest(KeptKind kind, std::int64_t records) {
    const KeptStatements& statements = StatementsOf(kind);
    std::optional<std::string> userId;
    {
        Statement richest = Prepare(statements.Richest);
        userId = OneText(richest);
    }
    if (!userId)
        return {};
    KeptTrim taken;
    {
        Statement oldest = Prepare(statements.RemoveOldestOf);
        oldest.Bind(*userId).Bind(records);
        for (; oldest.Step(); ++taken.Records)
            taken.Bytes += oldest.Number(0);
    }
    Prepare(statements.Hold).Bind(*userId).Bind(-taken.Bytes).Step();
    return taken;
}

KeptTrim SqliteStore::Connection::TrimKept(KeptKind kind, std::int64_t records, std::int64_t bytes) {
    return TrimFromRichest(records, bytes, [&](std::int64_t some) { return RemoveFromRichest(kind, some); });
}

std::vector<KeptRecord> SqliteStore::Connection::Kept(KeptKind kind, std::string_view environment, std::int64_t fromMs,
                                                      std::int64_t untilMs, std::string_view name) {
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

std::int64_t SqliteStore::Connection::RemoveKeptBefore(KeptKind kind, std::int64_t receivedMs) {
    const KeptStatements& statements = StatementsOf(kind);
    Prepare(statements.ReleaseBefore).Bind(receivedMs).Step();
    Prepare(statements.RemoveBefore).Bind(receivedMs).Step();
    const std::int64_t removed = sqlite3_changes64(_db);
    Prepare(statements.LetGo).Step();
    return removed;
}

std::int64_t SqliteStore::Connection::KeptBytes(KeptKind kind) {
    Statement statement = Prepare(StatementsOf(kind).Bytes);
    statement.Step();
    return statement.Number(0);
}

void SqliteStore::Connection::RemoveKeptOf(std::string_view userId) {
    for (const KeptKind kind : {KeptKind::AnalyticsEvent, KeptKind::CrashReport}) {
        Prepare(StatementsOf(kind).RemoveOf).Bind(userId).Step();
        Prepare(StatementsOf(kind).RemoveHoldingOf).Bind(userId).Step();
    }
}

} // namespace brackwold
