#!/usr/bin/env bash
# A private PostgreSQL cluster in a folder, for the store's tests, scripts/serve.sh and CI:
#   scripts/pg_cluster.sh start FOLDER   starts it (made at first use) on a free loopback port and prints its
#                                        connection string, which FOLDER/connection keeps too
#   scripts/pg_cluster.sh stop FOLDER
# PostgreSQL refuses to run as root, so as root the cluster belongs to a system user of its own, made here if needed.
# It listens on 127.0.0.1 and its own socket folder only, and trusts those connections: it is for this machine's tests.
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
        port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
        as_owner "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
            -o "-p $port -k $folder -c listen_addresses=127.0.0.1" start >/dev/null
        echo "host=127.0.0.1 port=$port user=brackwold dbname=postgres" >"$folder/connection"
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
