-- What the scripts beside this one read: a packed save as a node writes it, a board of 10,000 players, and 100
-- guilds with a member each. Run once on a database that a node has made; scripts/pgbench.sh fills pgbench_save.
DROP TABLE IF EXISTS pgbench_save;
CREATE TABLE pgbench_save(head TEXT NOT NULL, packed BYTEA NOT NULL);
ALTER TABLE pgbench_save ALTER COLUMN packed SET STORAGE EXTERNAL;
DELETE FROM documents WHERE collection LIKE 'production-guilds/pgbench-%' OR id LIKE 'pgbench-%'
    OR collection = 'production-leaderboards/pgbench/rows';
INSERT INTO documents SELECT 'production-leaderboards/pgbench/rows', 'pgbench-' || g,
    format('{"highscore":%s,"name":"Player %s","picture":"1","battlePass":{}}', g * 97 % 1000000, g),
    g * 97 % 1000000, '' FROM generate_series(1, 10000) g;
INSERT INTO documents SELECT 'production-guilds', 'pgbench-' || g,
    format('{"name":"Guild %s","members":{"pgbench-%s":{"role":3}}}', g, g), 0, 'guild ' || g
    FROM generate_series(1, 100) g;
INSERT INTO documents SELECT 'production-social', 'pgbench-' || g, format('{"name":"Player %s"}', g), 0, ''
    FROM generate_series(1, 100) g;
