#include "backend/store/schema_steps.h"

#include <array>

namespace brackwold {

namespace {

// Released steps never change: a database that had one is never given it again. Databases made before the schema had
// a version are taken to be at step 1, so steps 2 and 3, which such a database may have had already, change nothing
// when run again; later steps need not be written so.
constexpr std::array Steps{
    SchemaStep{1, R"(
CREATE TABLE IF NOT EXISTS nodes(path TEXT COLLATE "C" PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS documents(collection TEXT COLLATE "C" NOT NULL, id TEXT COLLATE "C" NOT NULL,
    json TEXT NOT NULL, rank BIGINT NOT NULL, label TEXT COLLATE "C" NOT NULL, PRIMARY KEY(collection, id));
CREATE INDEX IF NOT EXISTS documents_by_rank ON documents(collection, rank, id);
CREATE INDEX IF NOT EXISTS documents_by_label ON documents(collection, label);
CREATE TABLE IF NOT EXISTS accounts(user_id TEXT PRIMARY KEY, display_name TEXT NOT NULL, created_ms BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS credentials(hash TEXT PRIMARY KEY, provider TEXT NOT NULL, user_id TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS credentials_by_user ON credentials(user_id, provider);
CREATE TABLE IF NOT EXISTS tokens(hash TEXT PRIMARY KEY, user_id TEXT NOT NULL, created_ms BIGINT NOT NULL,
    seq BIGSERIAL NOT NULL);
CREATE INDEX IF NOT EXISTS tokens_by_user ON tokens(user_id);
CREATE TABLE IF NOT EXISTS jobs(name TEXT PRIMARY KEY, last_run_ms BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS changes(seq BIGSERIAL PRIMARY KEY, what TEXT NOT NULL);
)"},
    // A cloud save is a value of the nodes: kept compressed with lz4, which costs the database a third of the
    // default's time (values written before keep their form until rewritten). Each save leaves the last one's slices
    // dead, some hundreds of kilobytes; vacuumed at the default pace they pile up faster than they go, and the table
    // grows to many times what it holds, so its slices are vacuumed unthrottled.
    SchemaStep{2, R"(
ALTER TABLE nodes ALTER COLUMN value SET COMPRESSION lz4;
ALTER TABLE nodes SET (toast.autovacuum_vacuum_cost_delay = 0, toast.autovacuum_vacuum_scale_factor = 0.02);
)"},
    // Each change keeps its transaction's id, by which a reader of the feed finds the changes of transactions that
    // took their numbers before it read and committed after.
    SchemaStep{3, R"(
ALTER TABLE changes ADD COLUMN IF NOT EXISTS xid xid8 NOT NULL DEFAULT pg_current_xact_id();
CREATE INDEX IF NOT EXISTS changes_by_xid ON changes(xid);
)"},
    // What the games send for the operators' tools: analytics events and crash reports, each kept once for its sender
    // and id, read by their time and dropped by their arrival.
    SchemaStep{4, R"(
CREATE TABLE analytics_events(environment TEXT COLLATE "C" NOT NULL, user_id TEXT COLLATE "C" NOT NULL,
    id TEXT COLLATE "C" NOT NULL, name TEXT COLLATE "C" NOT NULL, at_ms BIGINT NOT NULL, received_ms BIGINT NOT NULL,
    json TEXT NOT NULL, PRIMARY KEY(user_id, id));
CREATE INDEX analytics_events_by_time ON analytics_events(environment, at_ms);
CREATE INDEX analytics_events_by_arrival ON analytics_events(received_ms);
CREATE TABLE crash_reports(environment TEXT COLLATE "C" NOT NULL, user_id TEXT COLLATE "C" NOT NULL,
    id TEXT COLLATE "C" NOT NULL, name TEXT COLLATE "C" NOT NULL, at_ms BIGINT NOT NULL, received_ms BIGINT NOT NULL,
    json TEXT NOT NULL, PRIMARY KEY(user_id, id));
CREATE INDEX crash_reports_by_time ON crash_reports(environment, at_ms);
CREATE INDEX crash_reports_by_arrival ON crash_reports(received_ms);
)"},
};

} // namespace

std::span<const SchemaStep> PostgresSchemaSteps() {
    return Steps;
}

} // namespace brackwold
