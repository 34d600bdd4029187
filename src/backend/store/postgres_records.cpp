// The jobs' last runs, and the kept records: analytics events and crash reports, whose tables have the same columns.

#include "backend/store/kept_trim.h"
#include "backend/store/postgres_connection.h"

#include <cstdlib>
#include <map>
#include <set>

namespace brackwold {

using PostgresParts::Result;

namespace {

/// The statements of each kind of kept record. Each table has its holdings beside it: the bytes that each sender's
/// records count for (KeptBytesOf, which `octet_length` gives again for the rows that go), kept in the statements that
/// add and drop them, and read by their index for the senders that hold the most.
struct KeptStatements {
    /// Adds to the sender's holding, and holds its row until the transaction ends.
    const char* Hold;
    /// Tells by the rows it added whether the record went in: one sent again adds none.
    const char* Keep;
    const char* Read;
    /// Each gives the records dropped, and takes their bytes from their senders' holdings.
    const char* RemoveBefore;
    /// The holdings that nothing is left of, by the retention or by a full table's room, but for those that a writer
    /// holds now, which go at a later run: the retention never waits for a writer on them. A sender that sends again
    /// makes its own anew.
    const char* LetGo;
    /// From the sender that holds the most, but for one that another writer is taking from now, its oldest; the rows
    /// go by their addresses. Gives how many went, and the bytes they counted for.
    const char* RemoveFromRichest;
    const char* RemoveOf;
    const char* RemoveHoldingOf;
    /// The live rows' room, from their texts (the holdings) and their count (the statistics', a second or so behind
    /// the writes): the table's files keep the room of the rows that went, which the new ones take once autovacuum has
    /// been by, so they never shrink.
    const char* Bytes;
};

constexpr KeptStatements AnalyticsEventStatements = {
    "INSERT INTO analytics_holdings(user_id, bytes) VALUES($1, $2) ON CONFLICT(user_id) DO UPDATE SET bytes = "
    "analytics_holdings.bytes + excluded.bytes",
    "INSERT INTO analytics_events(environment, user_id, id, name, at_ms, received_ms, json) VALUES($1, $2, $3, $4, $5, "
    "$6, $7) ON CONFLICT(user_id, id) DO NOTHING",
    "SELECT user_id, id, name, at_ms, received_ms, json FROM analytics_events WHERE environment = $1 AND at_ms >= $2 "
    "AND at_ms < $3 AND ($4 = '' OR name = $4) ORDER BY at_ms, user_id, id",
    "WITH gone AS (DELETE FROM analytics_events WHERE received_ms < $1 RETURNING user_id, octet_length(id) + "
    "octet_length(name) + octet_length(json) AS bytes), released AS (UPDATE analytics_holdings h SET bytes = h.bytes "
    "- g.bytes FROM (SELECT user_id, SUM(bytes) AS bytes FROM gone GROUP BY user_id) g WHERE h.user_id = g.user_id) "
    "SELECT COUNT(*) FROM gone",
    "DELETE FROM analytics_holdings WHERE user_id IN (SELECT user_id FROM analytics_holdings WHERE bytes <= 0 FOR "
    "UPDATE SKIP LOCKED)",
    "WITH richest AS MATERIALIZED (SELECT user_id FROM analytics_holdings WHERE bytes > 0 ORDER BY bytes DESC LIMIT 1 "
    "FOR UPDATE SKIP LOCKED), gone AS (DELETE FROM analytics_events WHERE ctid = ANY(ARRAY(SELECT e.ctid FROM richest "
    "r CROSS JOIN LATERAL (SELECT ctid FROM analytics_events WHERE user_id = r.user_id ORDER BY received_ms LIMIT $1 "
    "FOR UPDATE SKIP LOCKED) e)) RETURNING user_id, octet_length(id) + octet_length(name) + octet_length(json) AS "
    "bytes), released AS (UPDATE analytics_holdings h SET bytes = h.bytes - g.bytes FROM (SELECT user_id, SUM(bytes) "
    "AS bytes FROM gone GROUP BY user_id) g WHERE h.user_id = g.user_id) SELECT COUNT(*), COALESCE(SUM(bytes), 0) FROM "
    "gone",
    "DELETE FROM analytics_events WHERE user_id = $1",
    "DELETE FROM analytics_holdings WHERE user_id = $1",
    "SELECT COALESCE((SELECT SUM(bytes) FROM analytics_holdings), 0) + "
    "GREATEST(pg_stat_get_live_tuples('analytics_events'::regclass), 0) * $1",
};

constexpr KeptStatements CrashReportStatements = {
    "INSERT INTO crash_holdings(user_id, bytes) VALUES($1, $2) ON CONFLICT(user_id) DO UPDATE SET bytes = "
    "crash_holdings.bytes + excluded.bytes",
    "INSERT INTO crash_reports(environment, user_id, id, name, at_ms, received_ms, json) VALUES($1, $2, $3, $4, $5, "
    "$6, $7) ON CONFLICT(user_id, id) DO NOTHING",
    "SELECT user_id, id, name, at_ms, received_ms, json FROM crash_reports WHERE environment = $1 AND at_ms >= $2 AND "
    "at_ms < $3 AND ($4 = '' OR name = $4) ORDER BY at_ms, user_id, id",
    "WITH gone AS (DELETE FROM crash_reports WHERE received_ms < $1 RETURNING user_id, octet_length(id) + "
    "octet_length(name) + octet_length(json) AS bytes), released AS (UPDATE crash_holdings h SET bytes = h.bytes - "
    "g.bytes FROM (SELECT user_id, SUM(bytes) AS bytes FROM gone GROUP BY user_id) g WHERE h.user_id = g.user_id) "
    "SELECT COUNT(*) FROM gone",
    "DELETE FROM crash_holdings WHERE user_id IN (SELECT user_id FROM crash_holdings WHERE bytes <= 0 FOR UPDATE SKIP "
    "LOCKED)",
    "WITH richest AS MATERIALIZED (SELECT user_id FROM crash_holdings WHERE bytes > 0 ORDER BY bytes DESC LIMIT 1 FOR "
    "UPDATE SKIP LOCKED), gone AS (DELETE FROM crash_reports WHERE ctid = ANY(ARRAY(SELECT e.ctid FROM richest r "
    "CROSS JOIN LATERAL (SELECT ctid FROM crash_reports WHERE user_id = r.user_id ORDER BY received_ms LIMIT $1 FOR "
    "UPDATE SKIP LOCKED) e)) RETURNING user_id, octet_length(id) + octet_length(name) + octet_length(json) AS bytes), "
    "released AS (UPDATE crash_holdings h SET bytes = h.bytes - g.bytes FROM (SELECT user_id, SUM(bytes) AS bytes "
    "FROM gone GROUP BY user_id) g WHERE h.user_id = g.user_id) SELECT COUNT(*), COALESCE(SUM(bytes), 0) FROM gone",
    "DELETE FROM crash_reports WHERE user_id = $1",
    "DELETE FROM crash_holdings WHERE user_id = $1",
    "SELECT COALESCE((SELECT SUM(bytes) FROM crash_holdings), 0) + "
    "GREATEST(pg_stat_get_live_tuples('crash_reports'::regclass), 0) * $1",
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

KeptChange PostgresStore::Connection::Keep(KeptKind kind, std::span<const KeptRecord> records, bool makeRoom) {
    RequireWrites();
    const KeptStatements& statements = StatementsOf(kind);
    KeptChange change;
    // To make room, the senders' own holdings first, in the order of their ids, and then only those that no other
    // writer holds: two writers never wait for each other in turn, nor a writer for a sender it takes from. A write
    // that makes no room takes no other holding, and takes its own as it ends.
    if (makeRoom) {
        std::set<std::string_view> senders;
        for (const KeptRecord& record : records)
            senders.insert(record.UserId);
        for (const std::string_view sender : senders)
            Defer(statements.Hold, sender, std::int64_t{0});
    }
    // The new go in after the room is made, so that a clock set back never drops what it brings.
    while (makeRoom && change.Dropped < std::ssize(records)) {
        const std::int64_t taken =
            Number(Run(statements.RemoveFromRichest, std::ssize(records) - change.Dropped), 0, 0);
        if (taken == 0)
            break;
        change.Dropped += taken;
    }
    // Together, so that one wait tells which went in, and the senders' holdings grow by those alone.
    const std::vector<Result> added = Together([&] {
        for (const KeptRecord& record : records)
            Send(statements.Keep, record.Environment, record.UserId, record.Id, record.Name, record.AtMs,
                 record.ReceivedMs, record.Json);
    });
    std::map<std::string_view, std::int64_t> bytes;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (std::string_view(PQcmdTuples(added.at(i).get())) == "1") {
            bytes[records[i].UserId] += KeptBytesOf(records[i]);
            ++change.Taken;
        }
    for (const auto& [userId, held] : bytes)
        Defer(statements.Hold, userId, held);
    return change;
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
    const std::int64_t removed = Number(RunPlannedForValues(StatementsOf(kind).RemoveBefore, receivedMs), 0, 0);
    // A statement of its own, as the delete's own sees the holdings as they were before it: those it brought to
    // nought go only after it.
    Defer(StatementsOf(kind).LetGo);
    return removed;
}

KeptTrim PostgresStore::Connection::TrimKept(KeptKind kind, std::int64_t records, std::int64_t bytes) {
    RequireWrites();
    return TrimFromRichest(records, bytes, [&](std::int64_t some) {
        const Result gone = Run(StatementsOf(kind).RemoveFromRichest, some);
        return KeptTrim{.Records = Number(gone, 0, 0), .Bytes = Number(gone, 0, 1)};
    });
}

std::int64_t PostgresStore::Connection::KeptBytes(KeptKind kind) {
    return Number(Run(StatementsOf(kind).Bytes, KeptRowOverheadBytes), 0, 0);
}

void PostgresStore::Connection::RemoveKeptOf(std::string_view userId) {
    RequireWrites();
    for (const KeptKind kind : {KeptKind::AnalyticsEvent, KeptKind::CrashReport}) {
        Defer(StatementsOf(kind).RemoveOf, userId);
        Defer(StatementsOf(kind).RemoveHoldingOf, userId);
    }
}

} // namespace brackwold
