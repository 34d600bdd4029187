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
    // A board's place is read from counts of its ranks (backend/store/rank_counts.h), which the database's triggers
    // keep in the writer's transaction; made with the counts of the rows there already, the documents held while
    // they are counted, so that no write falls between the count and its trigger. A board's whole count is kept in
    // 16 rows, by the players' ids, as each new player's row changes it: one row would have every first score of the
    // board wait for the commit of the one before.
    SchemaStep{5, R"(
CREATE TABLE rank_levels(level INT PRIMARY KEY);
INSERT INTO rank_levels SELECT generate_series(-1, 15);
CREATE TABLE rank_counts(collection TEXT COLLATE "C" NOT NULL, level INT NOT NULL, bucket BIGINT NOT NULL,
    amount BIGINT NOT NULL, PRIMARY KEY(collection, level, bucket));
LOCK TABLE documents IN SHARE MODE;
INSERT INTO rank_counts SELECT d.collection, v.level,
        CASE WHEN v.level < 0 THEN hashtext(d.id) & 15 ELSE GREATEST(d.rank, 0) >> (4 * v.level) END, COUNT(*)
    FROM documents d CROSS JOIN rank_levels v
    WHERE d.collection LIKE '%/rows' AND (v.level < 0 OR (GREATEST(d.rank, 0) >> (4 * v.level)) & 15 <> 0)
    GROUP BY 1, 2, 3;
CREATE FUNCTION count_ranks() RETURNS trigger LANGUAGE plpgsql AS $counted$
BEGIN
    -- In one statement and in the order of the buckets, so that two writers of one board never wait for each other
    -- in turn.
    INSERT INTO rank_counts(collection, level, bucket, amount)
    SELECT c.collection, c.level, c.bucket, SUM(c.delta) FROM (
        SELECT NEW.collection AS collection, v.level AS level,
            CASE WHEN v.level < 0 THEN hashtext(NEW.id) & 15 ELSE GREATEST(NEW.rank, 0) >> (4 * v.level) END
                AS bucket, 1 AS delta
        FROM rank_levels v WHERE TG_OP <> 'DELETE'
        UNION ALL
        SELECT OLD.collection, v.level,
            CASE WHEN v.level < 0 THEN hashtext(OLD.id) & 15 ELSE GREATEST(OLD.rank, 0) >> (4 * v.level) END, -1
        FROM rank_levels v WHERE TG_OP <> 'INSERT') c
    WHERE c.level < 0 OR c.bucket & 15 <> 0
    GROUP BY c.collection, c.level, c.bucket HAVING SUM(c.delta) <> 0
    ORDER BY c.level, c.bucket
    ON CONFLICT(collection, level, bucket) DO UPDATE SET amount = rank_counts.amount + excluded.amount;
    RETURN NULL;
END $counted$;
CREATE TRIGGER rank_added AFTER INSERT ON documents FOR EACH ROW
    WHEN (NEW.collection LIKE '%/rows') EXECUTE FUNCTION count_ranks();
CREATE TRIGGER rank_changed AFTER UPDATE OF rank ON documents FOR EACH ROW
    WHEN (NEW.collection LIKE '%/rows' AND OLD.rank IS DISTINCT FROM NEW.rank) EXECUTE FUNCTION count_ranks();
CREATE TRIGGER rank_removed AFTER DELETE ON documents FOR EACH ROW
    WHEN (OLD.collection LIKE '%/rows') EXECUTE FUNCTION count_ranks();
)"},
    // A large value is kept packed by the node that writes it (backend/store/packed_values.h), with its head in
    // `value`; the packed bytes are kept as they come, as packing them again would only cost the database's time.
    SchemaStep{6, R"(
ALTER TABLE nodes ADD COLUMN packed BYTEA;
ALTER TABLE nodes ALTER COLUMN packed SET STORAGE EXTERNAL;
)"},
    // The feed's read, at every node's poll, and the counts' trigger, at every score, are planned once. Left to itself
    // the planner makes a plan for each run's own values, as the plan it would keep, made without them, expects a
    // third of the feed past any cursor and reads all of it: planning cost the database more than running them, at
    // every node, and the more nodes the more polls. Bounded on both sides, each range of the feed is expected to
    // hold few rows, so the plan kept reads both by their indexes.
    SchemaStep{7, R"(
ALTER FUNCTION count_ranks() SET plan_cache_mode = force_generic_plan;
CREATE FUNCTION changes_after(after BIGINT, horizon xid8)
    RETURNS TABLE(change_seq BIGINT, change_what TEXT, change_xid xid8)
    LANGUAGE plpgsql STABLE SET plan_cache_mode = force_generic_plan AS $read$
BEGIN
    RETURN QUERY SELECT c.seq, c.what, c.xid FROM changes c
        WHERE (c.seq > after AND c.seq < 9223372036854775807)
            OR (c.xid >= horizon AND c.xid < '18446744073709551615'::xid8);
END $read$;
)"},
    // What each sender holds of the telemetry tables, by which a full table makes room from those that hold the most
    // (postgres_records.cpp), and the index by which their oldest are found. Made with what the tables hold, which
    // waits for the writes under way and holds the next until the step commits: the tables are read once.
    SchemaStep{8, R"(
LOCK TABLE analytics_events, crash_reports IN SHARE MODE;
CREATE TABLE analytics_holdings(user_id TEXT COLLATE "C" PRIMARY KEY, bytes BIGINT NOT NULL);
CREATE INDEX analytics_holdings_by_bytes ON analytics_holdings(bytes);
CREATE INDEX analytics_events_by_sender ON analytics_events(user_id, received_ms);
INSERT INTO analytics_holdings SELECT user_id, SUM(octet_length(id) + octet_length(name) + octet_length(json))
    FROM analytics_events GROUP BY user_id;
CREATE TABLE crash_holdings(user_id TEXT COLLATE "C" PRIMARY KEY, bytes BIGINT NOT NULL);
CREATE INDEX crash_holdings_by_bytes ON crash_holdings(bytes);
CREATE INDEX crash_reports_by_sender ON crash_reports(user_id, received_ms);
INSERT INTO crash_holdings SELECT user_id, SUM(octet_length(id) + octet_length(name) + octet_length(json))
    FROM crash_reports GROUP BY user_id;
)"},
    // The service's own secrets, each made at random by the first node that needs it: the key of its tokens' tags.
    SchemaStep{9, R"(
CREATE TABLE secrets(name TEXT COLLATE "C" PRIMARY KEY, value TEXT NOT NULL);
)"},
};

} // namespace

std::span<const SchemaStep> PostgresSchemaSteps() {
    return Steps;
}

} // namespace brackwold
