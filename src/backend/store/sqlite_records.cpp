// The jobs' last runs, and the kept records: analytics events and crash reports, whose tables have the same columns.

#include "backend/store/sqlite_connection.h"

namespace brackwold {

namespace {

/// The statements of each kind of kept record.
struct KeptStatements {
    const char* Keep;
    const char* Read;
    const char* RemoveBefore;
    const char* RemoveOldest;
    const char* RemoveOf;
    /// The pages of the table and of its indexes.
    const char* Bytes;
};

constexpr KeptStatements AnalyticsEventStatements = {
    "INSERT INTO analytics_events(environment, user_id, id, name, at_ms, received_ms, json) "
    "VALUES(?, ?, ?, ?, ?, ?, ?) ON CONFLICT(user_id, id) DO NOTHING",
    "SELECT user_id, id, name, at_ms, received_ms, json FROM analytics_events WHERE environment = ? AND at_ms >= ? "
    "AND at_ms < ? AND (? = '' OR name = ?) ORDER BY at_ms, user_id, id",
    "DELETE FROM analytics_events WHERE received_ms < ?",
    "DELETE FROM analytics_events WHERE (user_id, id) IN (SELECT user_id, id FROM analytics_events ORDER BY "
    "received_ms LIMIT ?)",
    "DELETE FROM analytics_events WHERE user_id = ?",
    "SELECT COALESCE(SUM(pgsize), 0) FROM dbstat "
    "WHERE name IN (SELECT name FROM sqlite_schema WHERE tbl_name = 'analytics_events')",
};

constexpr KeptStatements CrashReportStatements = {
    "INSERT INTO crash_reports(environment, user_id, id, name, at_ms, received_ms, json) "
    "VALUES(?, ?, ?, ?, ?, ?, ?) ON CONFLICT(user_id, id) DO NOTHING",
    "SELECT user_id, id, name, at_ms, received_ms, json FROM crash_reports WHERE environment = ? AND at_ms >= ? "
    "AND at_ms < ? AND (? = '' OR name = ?) ORDER BY at_ms, user_id, id",
    "DELETE FROM crash_reports WHERE received_ms < ?",
    "DELETE FROM crash_reports WHERE (user_id, id) IN (SELECT user_id, id FROM crash_reports ORDER BY received_ms "
    "LIMIT ?)",
    "DELETE FROM crash_reports WHERE user_id = ?",
    "SELECT COALESCE(SUM(pgsize), 0) FROM dbstat "
    "WHERE name IN (SELECT name FROM sqlite_schema WHERE tbl_name = 'crash_reports')",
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

void SqliteStore::Connection::Keep(KeptKind kind, const KeptRecord& record) {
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
    Prepare(StatementsOf(kind).RemoveBefore).Bind(receivedMs).Step();
    return sqlite3_changes64(_db);
}

std::int64_t SqliteStore::Connection::RemoveOldestKept(KeptKind kind, std::int64_t records) {
    Prepare(StatementsOf(kind).RemoveOldest).Bind(records).Step();
    return sqlite3_changes64(_db);
}

std::int64_t SqliteStore::Connection::KeptBytes(KeptKind kind) {
    Statement statement = Prepare(StatementsOf(kind).Bytes);
    statement.Step();
    return statement.Number(0);
}

void SqliteStore::Connection::RemoveKeptOf(std::string_view userId) {
    for (const KeptKind kind : {KeptKind::AnalyticsEvent, KeptKind::CrashReport})
        Prepare(StatementsOf(kind).RemoveOf).Bind(userId).Step();
}

} // namespace brackwold
