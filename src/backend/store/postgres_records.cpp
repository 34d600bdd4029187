// The jobs' last runs, and the kept records: analytics events and crash reports, whose tables have the same columns.

#include "backend/store/postgres_connection.h"

#include <cstdlib>

namespace brackwold {

using PostgresParts::Result;

namespace {

/// The statements of each kind of kept record.
struct KeptStatements {
    const char* Keep;
    const char* Read;
    const char* RemoveBefore;
    /// The row locks pass over those that another writer drops now, and the rows go by their addresses.
    const char* RemoveOldest;
    const char* RemoveOf;
    const char* Bytes;
};

constexpr KeptStatements AnalyticsEventStatements = {
    "INSERT INTO analytics_events(environment, user_id, id, name, at_ms, received_ms, json) "
    "VALUES($1, $2, $3, $4, $5, $6, $7) ON CONFLICT(user_id, id) DO NOTHING",
    "SELECT user_id, id, name, at_ms, received_ms, json FROM analytics_events WHERE environment = $1 AND at_ms >= $2 "
    "AND at_ms < $3 AND ($4 = '' OR name = $4) ORDER BY at_ms, user_id, id",
    "DELETE FROM analytics_events WHERE received_ms < $1",
    "DELETE FROM analytics_events WHERE ctid = ANY(ARRAY(SELECT ctid FROM analytics_events ORDER BY received_ms LIMIT "
    "$1 "
    "FOR UPDATE SKIP LOCKED))",
    "DELETE FROM analytics_events WHERE user_id = $1",
    "SELECT pg_total_relation_size('analytics_events')",
};

constexpr KeptStatements CrashReportStatements = {
    "INSERT INTO crash_reports(environment, user_id, id, name, at_ms, received_ms, json) "
    "VALUES($1, $2, $3, $4, $5, $6, $7) ON CONFLICT(user_id, id) DO NOTHING",
    "SELECT user_id, id, name, at_ms, received_ms, json FROM crash_reports WHERE environment = $1 AND at_ms >= $2 "
    "AND at_ms < $3 AND ($4 = '' OR name = $4) ORDER BY at_ms, user_id, id",
    "DELETE FROM crash_reports WHERE received_ms < $1",
    "DELETE FROM crash_reports WHERE ctid = ANY(ARRAY(SELECT ctid FROM crash_reports ORDER BY received_ms LIMIT $1 "
    "FOR UPDATE SKIP LOCKED))",
    "DELETE FROM crash_reports WHERE user_id = $1",
    "SELECT pg_total_relation_size('crash_reports')",
};

const KeptStatements& StatementsOf(KeptKind kind) {
    return kind == KeptKind::AnalyticsEvent ? AnalyticsEventStatements : CrashReportStatements;
}

} // namespace

std::optional<std::int64_t> PostgresStore::Connection::JobRun(std::string_view job) {
    // The row is locked until the transaction ends, so that one node at a time takes the job.
    const Result result = Writes ? Run("SELECT last_run_ms FROM jobs WHERE name = $1 FOR UPDATE", job)
                                 : Run("SELECT last_run_ms FROM jobs WHERE name = $1", job);
    if (PQntuples(result.get()) == 0)
        return std::nullopt;
    return Number(result, 0, 0);
}

void PostgresStore::Connection::SetJobRun(std::string_view job, std::int64_t ms) {
    RequireWrites();
    Defer("INSERT INTO jobs(name, last_run_ms) VALUES($1, $2) "
          "ON CONFLICT(name) DO UPDATE SET last_run_ms = excluded.last_run_ms",
          job, ms);
}

void PostgresStore::Connection::Keep(KeptKind kind, const KeptRecord& record) {
    RequireWrites();
    Defer(StatementsOf(kind).Keep, record.Environment, record.UserId, record.Id, record.Name, record.AtMs,
          record.ReceivedMs, record.Json);
}

std::vector<KeptRecord> PostgresStore::Connection::Kept(KeptKind kind, std::string_view environment,
                                                        std::int64_t fromMs, std::int64_t untilMs,
                                                        std::string_view name) {
    const Result result = Run(StatementsOf(kind).Read, environment, fromMs, untilMs, name);
    std::vector<KeptRecord> records;
    const int rows = PQntuples(result.get());
    records.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        records.push_back({.Environment = std::string(environment),
                           .UserId = Text(result, row, 0),
                           .Id = Text(result, row, 1),
                           .Name = Text(result, row, 2),
                           .AtMs = Number(result, row, 3),
                           .ReceivedMs = Number(result, row, 4),
                           .Json = Text(result, row, 5)});
    return records;
}

std::int64_t PostgresStore::Connection::RemoveKeptBefore(KeptKind kind, std::int64_t receivedMs) {
    // Once a day, when little or nothing is due: the plan for any cutoff expects a third of the table, and reads it
    // all.
    const Result result = RunPlannedForValues(StatementsOf(kind).RemoveBefore, receivedMs);
    return std::atoll(PQcmdTuples(result.get()));
}

std::int64_t PostgresStore::Connection::RemoveOldestKept(KeptKind kind, std::int64_t records) {
    RequireWrites();
    const Result result = Run(StatementsOf(kind).RemoveOldest, records);
    return std::atoll(PQcmdTuples(result.get()));
}

std::int64_t PostgresStore::Connection::KeptBytes(KeptKind kind) {
    return Number(Run(StatementsOf(kind).Bytes), 0, 0);
}

void PostgresStore::Connection::RemoveKeptOf(std::string_view userId) {
    RequireWrites();
    for (const KeptKind kind : {KeptKind::AnalyticsEvent, KeptKind::CrashReport})
        Defer(StatementsOf(kind).RemoveOf, userId);
}

} // namespace brackwold
