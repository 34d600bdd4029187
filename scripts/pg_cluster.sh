#!/usr/bin/env bash
# A private PostgreSQL cluster in a folder, for the store's tests, scripts/serve.sh and CI:
#   scripts/pg_cluster.sh start FOLDER [server]   starts it (made at first use) and prints its connection string,
#                                                 which FOLDER/connection keeps too; it is the same at every start
#   scripts/pg_cluster.sh stop FOLDER [immediate]   stops it; immediate as a crash would, with no checkpoint
# PostgreSQL refuses to run as root, so as root the cluster belongs to a system user of its own, made here if needed.
# It listens only on a socket in FOLDER that its owner alone may open (and root), and trusts those connections. Being
# the folder's own, the socket's number never meets another cluster's. A cloud save may be a megabyte, so the
# write-ahead log may grow to a few gigabytes between checkpoints rather than force one every few seconds.
#
# BRACKWOLD_DATABASE_LOG_MB sets the log's size (4096 by default): the most that it grows to between checkpoints. The
# tests give every cluster that they make a small one, as CI's disk is shared and their few saves need no more.
# BRACKWOLD_DATABASE_CONNECTIONS sets a server's max_connections (300 by default), which its nodes share
# (scripts/serve.sh); each connection costs the database some memory of its own, whether it is used or not.
#
# "server" readies it for a shared server's load (scripts/serve.sh), where several hundred saves a second write some
# 10 MB of log a second (a first start refuses, and says so, where the disk lacks the room for the log):
# - The log's files are made once, when the cluster is made, as many as a cycle of checkpoints fills (max_wal_size),
#   and kept for reuse after each checkpoint (min_wal_size as much; else, after short cycles, the checkpoints remove
#   those above it). Left to be made as the log reaches them, each new file is written whole (16 MB of zeros) and
#   flushed by the backend that needs it while every commit waits, and on a disk shared with other work that flush can
#   take half a second. A checkpoint begins as the log since the last one passes half of max_wal_size and is paced to
#   end as it reaches the whole: with 2 GB made, every 16 MB of log of the checkpoint's 70 s at four nodes' load was a
#   new file, twice as many bytes went to the disk, and a save in fifty waited more than 25 ms (one in three hundred
#   before the checkpoint).
# - The log is written past the system's cache, each write on the disk when it returns (wal_level=minimal allows it,
#   as no standby or archive reads this cluster's log). Through the cache, a commit's flush waited whenever the system
#   held back writers to catch up with its dirty pages, the table files' and other programs' alike.
# - The background writer cleans buffers ahead of the saves, and the backends hand what they write to the disk at
#   once: a save whose backend had to write a dirty buffer first, to make room, waited for the log up to that page and
#   held the table's extension lock meanwhile, so that every other save waited too.
# - Autovacuum looks every few seconds, so that a rewritten save's dead slices make room for the next save before the
#   table has to grow.
# - Shared buffers hold the saves that are being rewritten, so that the database's own processes seldom write pages
#   out to find room, and the log's buffers hold a few seconds of log. Not more than half a gigabyte: each page that a
#   table grows by is written to the system's cache at once, and stays there unwritten while its buffer is in use, so
#   a checkpoint's flush of the files writes them all at once, and every commit waits behind that. With 1 GB it held
#   commits up for more than a second.
# - The full pages that the first change of each page after a checkpoint logs are compressed (lz4). For some 15 s after
#   a checkpoint they were most of the log, two to three times its bytes, and at four nodes' load the log reaches
#   max_wal_size, and a checkpoint begins, every minute and a half; compressed, the log of the ten seconds after one was
#   a sixth to a quarter smaller, for no CPU that showed.
# - The nodes' connections are shared out by scripts/serve.sh: each holds its share, however many cores it has.
set -euo pipefail

command=${1:?"start or stop"}
folder=$(realpath -m "${2:?"the cluster's folder"}")
purpose=${3:-}
# The log's size, in megabytes. A server's files are all made at once, so the disk must have that room at the first
# start. A smaller log means more frequent checkpoints, which suits a trial server or a test.
log_mb=${BRACKWOLD_DATABASE_LOG_MB:-4096}
if ! [[ $log_mb =~ ^[1-9][0-9]*$ ]] || ((log_mb < 64)); then
    echo "pg_cluster.sh: BRACKWOLD_DATABASE_LOG_MB is the log's size in megabytes, from 64, not $log_mb" >&2
    exit 2
fi
connections=${BRACKWOLD_DATABASE_CONNECTIONS:-300}
if ! [[ $connections =~ ^[1-9][0-9]*$ ]] || ((connections < 20 || connections > 10000)); then
    echo "pg_cluster.sh: BRACKWOLD_DATABASE_CONNECTIONS is the database's max_connections, from 20 to 10000, not" \
        "$connections" >&2
    exit 2
fi
settings="-c max_wal_size=${log_mb}MB"
if [[ $purpose == server ]]; then
    settings="-c max_wal_size=${log_mb}MB -c min_wal_size=${log_mb}MB -c shared_buffers=512MB -c wal_buffers=64MB"
    settings+=" -c wal_level=minimal -c max_wal_senders=0 -c wal_sync_method=open_datasync -c wal_writer_delay=10ms"
    settings+=" -c bgwriter_delay=10ms -c bgwriter_lru_maxpages=1000 -c bgwriter_lru_multiplier=10"
    settings+=" -c backend_flush_after=256kB -c autovacuum_naptime=5s -c wal_compression=lz4"
    settings+=" -c max_connections=$connections"
fi
bin=/usr/lib/postgresql/15/bin
owner=brackwold-db

as_owner() {
    if [[ $(id -u) == 0 ]]; then
        runuser -u "$owner" -- "$@"
    else
        "$@"
    fi
}

case $command in
start)
    mkdir -p "$folder"
    if [[ $(id -u) == 0 ]]; then
        id "$owner" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$owner"
        chown "$owner" "$folder"
    fi
    made=
    if [[ ! -f $folder/data/PG_VERSION && $purpose == server ]]; then
        # Else the database stops in the middle of making its log, its only word a PANIC in its own log file, and a
        # cluster that starts again on a full disk stops as soon as it is written to.
        free_mb=$(($(df --output=avail -k "$folder" | tail -1) / 1024))
        if ((free_mb < log_mb + 512)); then
            echo "pg_cluster.sh: the database's log takes ${log_mb} MB, and with room to run it needs $((log_mb + 512)) MB" \
                "free on the disk of $folder, which has ${free_mb} MB; free some, or set BRACKWOLD_DATABASE_LOG_MB lower" >&2
            exit 1
        fi
    fi
    if [[ ! -f $folder/data/PG_VERSION ]]; then
        as_owner "$bin/initdb" -D "$folder/data" -U brackwold -A trust -E UTF8 --no-locale >"$folder/initdb.log"
        made=yes
    fi
    if ! as_owner "$bin/pg_ctl" -D "$folder/data" status >/dev/null 2>&1; then
        as_owner "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
            -o "-p 5432 -k '$folder' -c listen_addresses='' -c unix_socket_permissions=0700 $settings" start >/dev/null
        echo "host='$folder' port=5432 user=brackwold dbname=postgres" >"$folder/connection"
    fi
    if [[ $made && $purpose == server ]]; then
        # Writes max_wal_size of the log's 16 MB files, which the checkpoints then keep for reuse (min_wal_size keeps
        # them, the writing's own checkpoints renaming those they are done with: of 4 GB, up to 256 files remain, as many
        # as where the checkpoints fell leaves, and never more than max_wal_size holds at rest).
        as_owner psql -h "$folder" -p 5432 -U brackwold -d postgres -q -v ON_ERROR_STOP=1 -v files=$((log_mb / 16)) \
            >/dev/null <<'SQL'
CREATE TABLE log_files_made(x int);
SELECT set_config('brackwold.log_files', :'files', false);
DO $$ BEGIN FOR i IN 1..current_setting('brackwold.log_files')::int LOOP
    INSERT INTO log_files_made VALUES (i); PERFORM pg_switch_wal(); END LOOP; END $$;
DROP TABLE log_files_made;
CHECKPOINT;
CHECKPOINT;
SQL
    fi
    cat "$folder/connection"
    ;;
stop)
    if [[ -f $folder/data/PG_VERSION ]]; then
        mode=fast
        [[ $purpose == immediate ]] && mode=immediate
        as_owner "$bin/pg_ctl" -D "$folder/data" -m "$mode" -w stop >/dev/null 2>&1 || true
    fi
    ;;
*)
    echo "usage: $0 start FOLDER [server] | stop FOLDER [immediate]" >&2
    exit 2
    ;;
esac
