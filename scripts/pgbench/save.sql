-- A cloud save: its value, packed, and the change that the listeners hear of, in one transaction.
\set u random(1, 1000)
BEGIN;
INSERT INTO nodes(path, value, packed) SELECT 'production/cloudSave/pgbench-' || :u || '/Savegame', head, packed
    FROM pgbench_save ON CONFLICT(path) DO UPDATE SET value = excluded.value, packed = excluded.packed;
INSERT INTO changes(what) VALUES('production/cloudSave/pgbench-' || :u || '/Savegame');
COMMIT;
