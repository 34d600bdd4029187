#!/usr/bin/env bash
# A private PostgreSQL cluster in a folder, for the store's tests, scripts/serve.sh and CI:
#   scripts/pg_cluster.sh start FOLDER   starts it (made at first use) and prints its connection string, which
#                                        FOLDER/connection keeps too; it is the same at every start
#   scripts/pg_cluster.sh stop FOLDER
# PostgreSQL refuses to run as root, so as root the cluster belongs to a system user of its own, made here if needed.
# It listens only on a socket in FOLDER that its owner alone may open (and root), and trusts those connections. Being
# the folder's own, the socket's number never meets another cluster's. A cloud save is most of a megabyte, so the
# write-ahead log may grow to a few gigabytes between checkpoints rather than force one every few seconds.
set -euo pipefail

command=${1:?"start or stop"}
folder=$(realpath -m "${2:?"the cluster's folder"}")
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
    if [[ ! -f $folder/data/PG_VERSION ]]; then
        as_owner "$bin/initdb" -D "$folder/data" -U brackwold -A trust -E UTF8 --no-locale >"$folder/initdb.log"
    fi
    if ! as_owner "$bin/pg_ctl" -D "$folder/data" status >/dev/null 2>&1; then
        as_owner "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
            -o "-p 5432 -k '$folder' -c listen_addresses='' -c unix_socket_permissions=0700 -c max_wal_size=4GB" start >/dev/null
        echo "host='$folder' port=5432 user=brackwold dbname=postgres" >"$folder/connection"
    fi
    cat "$folder/connection"
    ;;
stop)
    if [[ -f $folder/data/PG_VERSION ]]; then
        as_owner "$bin/pg_ctl" -D "$folder/data" -m fast -w stop >/dev/null 2>&1 || true
    fi
    ;;
*)
    echo "usage: $0 start|stop FOLDER" >&2
    exit 2
    ;;
esac
