-- A board's read: its top 200, the reader's row, and the reader's place, counted on the board's counts of ranks.
\set u random(1, 10000)
\set r random(0, 1000000)
SELECT id, json FROM documents WHERE collection = 'production-leaderboards/pgbench/rows'
    AND rank > -9223372036854775808 ORDER BY rank DESC, id DESC LIMIT 200;
SELECT json FROM documents WHERE collection = 'production-leaderboards/pgbench/rows' AND id = 'pgbench-' || :u;
SELECT COALESCE(SUM(s.amount), 0) FROM generate_series(0, 15) v(level) CROSS JOIN LATERAL (SELECT SUM(c.amount)
    AS amount FROM rank_counts c WHERE c.collection = 'production-leaderboards/pgbench/rows' AND c.level = v.level
    AND c.bucket > (:r::bigint >> (4 * v.level)) AND c.bucket < (((:r::bigint >> (4 * v.level)) >> 4) + 1) << 4) s;
