#include "backend/store/schema_steps.h"

#include <array>

namespace brackwold {

namespace {

// Released steps never change: a database that had one is never given it again. A file made before the schema had a
// version is at step 1.
constexpr std::array Steps{
    SchemaStep{1, R"(
CREATE TABLE IF NOT EXISTS nodes(path TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS documents(collection TEXT NOT NULL, id TEXT NOT NULL, json TEXT NOT NULL,
    rank INTEGER NOT NULL, label TEXT NOT NULL, PRIMARY KEY(collection, id)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS documents_by_rank ON documents(collection, rank, id);
CREATE INDEX IF NOT EXISTS documents_by_label ON documents(collection, label);
CREATE TABLE IF NOT EXISTS accounts(user_id TEXT PRIMARY KEY, display_name TEXT NOT NULL, created_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS credentials(hash TEXT PRIMARY KEY, provider TEXT NOT NULL, user_id TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS credentials_by_user ON credentials(user_id, provider);
CREATE TABLE IF NOT EXISTS tokens(hash TEXT PRIMARY KEY, user_id TEXT NOT NULL, created_ms INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS tokens_by_user ON tokens(user_id);
CREATE TABLE IF NOT EXISTS jobs(name TEXT PRIMARY KEY, last_run_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS changes(seq INTEGER PRIMARY KEY AUTOINCREMENT, what TEXT NOT NULL);
)"},
    // What the games send for the operators' tools: analytics events and crash reports, each kept once for its sender
    // and id, read by their time and dropped by their arrival.
    SchemaStep{2, R"(
CREATE TABLE analytics_events(environment TEXT NOT NULL, user_id TEXT NOT NULL, id TEXT NOT NULL, name TEXT NOT NULL,
    at_ms INTEGER NOT NULL, received_ms INTEGER NOT NULL, json TEXT NOT NULL, PRIMARY KEY(user_id, id)) WITHOUT ROWID;
CREATE INDEX analytics_events_by_time ON analytics_events(environment, at_ms);
CREATE INDEX analytics_events_by_arrival ON analytics_events(received_ms);
CREATE TABLE crash_reports(environment TEXT NOT NULL, user_id TEXT NOT NULL, id TEXT NOT NULL, name TEXT NOT NULL,
    at_ms INTEGER NOT NULL, received_ms INTEGER NOT NULL, json TEXT NOT NULL, PRIMARY KEY(user_id, id)) WITHOUT ROWID;
CREATE INDEX crash_reports_by_time ON crash_reports(environment, at_ms);
CREATE INDEX crash_reports_by_arrival ON crash_reports(received_ms);
)"},
    // A board's place is read from counts of its ranks (backend/store/rank_counts.h), which the database's triggers
    // keep in the writer's transaction; made with the counts of the rows there already.
    SchemaStep{3, R"(
CREATE TABLE rank_levels(level INTEGER PRIMARY KEY);
WITH RECURSIVE levels(level) AS (SELECT -1 UNION ALL SELECT level + 1 FROM levels WHERE level < 15)
    INSERT INTO rank_levels SELECT level FROM levels;
CREATE TABLE rank_counts(collection TEXT NOT NULL, level INTEGER NOT NULL, bucket INTEGER NOT NULL,
    amount INTEGER NOT NULL, PRIMARY KEY(collection, level, bucket)) WITHOUT ROWID;
INSERT INTO rank_counts SELECT d.collection, v.level,
        CASE WHEN v.level < 0 THEN 0 ELSE max(d.rank, 0) >> (4 * v.level) END AS bucket, COUNT(*)
    FROM documents d CROSS JOIN rank_levels v
    WHERE d.collection GLOB '*/rows' AND (v.level < 0 OR (max(d.rank, 0) >> (4 * v.level)) & 15 <> 0)
    GROUP BY 1, 2, 3;
CREATE TRIGGER rank_added AFTER INSERT ON documents WHEN NEW.collection GLOB '*/rows' BEGIN
    INSERT INTO rank_counts(collection, level, bucket, amount)
        SELECT NEW.collection, level, CASE WHEN level < 0 THEN 0 ELSE max(NEW.rank, 0) >> (4 * level) END, 1
        FROM rank_levels WHERE level < 0 OR (max(NEW.rank, 0) >> (4 * level)) & 15 <> 0
        ON CONFLICT(collection, level, bucket) DO UPDATE SET amount = amount + 1;
END;
CREATE TRIGGER rank_changed AFTER UPDATE OF rank ON documents
    WHEN NEW.collection GLOB '*/rows' AND OLD.rank IS NOT NEW.rank BEGIN
    UPDATE rank_counts SET amount = amount - 1 WHERE collection = OLD.collection AND (level, bucket) IN
        (SELECT level, max(OLD.rank, 0) >> (4 * level) FROM rank_levels WHERE level >= 0
         AND (max(OLD.rank, 0) >> (4 * level)) <> (max(NEW.rank, 0) >> (4 * level)));
    INSERT INTO rank_counts(collection, level, bucket, amount)
        SELECT NEW.collection, level, max(NEW.rank, 0) >> (4 * level), 1 FROM rank_levels
        WHERE level >= 0 AND (max(NEW.rank, 0) >> (4 * level)) & 15 <> 0
        AND (max(OLD.rank, 0) >> (4 * level)) <> (max(NEW.rank, 0) >> (4 * level))
        ON CONFLICT(collection, level, bucket) DO UPDATE SET amount = amount + 1;
END;
CREATE TRIGGER rank_removed AFTER DELETE ON documents WHEN OLD.collection GLOB '*/rows' BEGIN
    UPDATE rank_counts SET amount = amount - 1 WHERE collection = OLD.collection AND (level, bucket) IN
        (SELECT level, CASE WHEN level < 0 THEN 0 ELSE max(OLD.rank, 0) >> (4 * level) END FROM rank_levels);
END;
)"},
    // What each sender holds of the telemetry tables, by which a full table makes room from those that hold the most
    // (sqlite_records.cpp), and the index by which their oldest are found; made with what the tables hold.
    SchemaStep{4, R"(
CREATE TABLE analytics_holdings(user_id TEXT PRIMARY KEY, bytes INTEGER NOT NULL) WITHOUT ROWID;
CREATE INDEX analytics_holdings_by_bytes ON analytics_holdings(bytes);
CREATE INDEX analytics_events_by_sender ON analytics_events(user_id, received_ms);
INSERT INTO analytics_holdings SELECT user_id,
        SUM(length(CAST(id AS BLOB)) + length(CAST(name AS BLOB)) + length(CAST(json AS BLOB)))
    FROM analytics_events GROUP BY user_id;
CREATE TABLE crash_holdings(user_id TEXT PRIMARY KEY, bytes INTEGER NOT NULL) WITHOUT ROWID;
CREATE INDEX crash_holdings_by_bytes ON crash_holdings(bytes);
CREATE INDEX crash_reports_by_sender ON crash_reports(user_id, received_ms);
INSERT INTO crash_holdings SELECT user_id,
        SUM(length(CAST(id AS BLOB)) + length(CAST(name AS BLOB)) + length(CAST(json AS BLOB)))
    FROM crash_reports GROUP BY user_id;
)"},
    // The service's own secrets, each made at random by the first node that needs it: the key of its tokens' tags.
    SchemaStep{5, R"(
CREATE TABLE secrets(name TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
)"},
};

} // namespace

std::span<const SchemaStep> SqliteSchemaSteps() {
    return Steps;
}

} // namespace brackwold
