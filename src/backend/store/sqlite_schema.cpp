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
};

} // namespace

std::span<const SchemaStep> SqliteSchemaSteps() {
    return Steps;
}

} // namespace brackwold
