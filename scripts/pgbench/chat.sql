-- A guild's chat line: the guild and the writer held, the last line read for its time, the line and its change.
\set g random(1, 100)
BEGIN;
SELECT json FROM documents WHERE collection = 'production-guilds' AND id = 'pgbench-' || :g FOR UPDATE;
SELECT json FROM documents WHERE collection = 'production-social' AND id = 'pgbench-' || :g FOR UPDATE;
SELECT id, json FROM documents WHERE collection = 'production-guilds/pgbench-' || :g || '/chat'
    AND rank > -9223372036854775808 ORDER BY rank DESC, id DESC LIMIT 1;
INSERT INTO documents(collection, id, json, rank, label) VALUES('production-guilds/pgbench-' || :g || '/chat',
    md5(random()::text), '{"type":10,"subType":0,"message":"Who is up for the boss tonight?","members":[{"userId":'
    '"pgbench","name":"Player","picture":"1"}],"timestamp":0,"userInteractedIds":[]}',
    (extract(epoch FROM clock_timestamp()) * 1000)::bigint, '')
    ON CONFLICT(collection, id) DO UPDATE SET json = excluded.json, rank = excluded.rank, label = excluded.label;
INSERT INTO changes(what) VALUES('production-guilds/pgbench-' || :g || '/chat');
COMMIT;
