#!/usr/bin/env bash
# Runs the shared server for many games: a private PostgreSQL cluster in a folder and N nodes on it.
#
#   scripts/serve.sh start DIR [NODES]   starts the cluster and the nodes (2 by default), prints each node's address;
#                                        started again, each node listens where it did before
#   scripts/serve.sh stop DIR            stops the nodes, then the cluster
#
# The nodes read DIR/server.json, made on first use for loopback; edit it for the address, certificates, operators
# and limits. First use also makes DIR/store_key, the key that the games' sample store signs its receipts with.
# Games join with: ./play --backend ADDRESS --store-key DIR/store_key. The server comes from ./play --build-only, or
# from $BRACKWOLD_SERVER.
#
# To give each process a share of the machine's cores, as nodes on machines of their own have (scripts/bench.sh
# measures so): BRACKWOLD_DATABASE_CPUS=8-12 runs the cluster on those cores, BRACKWOLD_NODE_CPUS="0-1 2-3" each node
# on its own (taskset's lists, one a node; a node beyond the list runs anywhere). The cluster takes its cores when it
# starts, not when it is running already. BRACKWOLD_DATABASE_LOG_MB sets the size of the cluster's log, which its first
# start makes whole (4096 MB; scripts/pg_cluster.sh).
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
command=${1:?usage: serve.sh start|stop DIR [NODES]}
dir=${2:?usage: serve.sh start|stop DIR [NODES]}
nodes=${3:-2}
[[ $nodes =~ ^[1-9][0-9]*$ ]] || { echo "serve.sh: NODES is a count of nodes from 1, not $nodes" >&2; exit 2; }
server=${BRACKWOLD_SERVER:-$root/build/release/brackwold-server}

if [[ $command == stop ]]; then
    # A mistyped folder would stop nothing and say so by its silence, while the nodes run on.
    [[ -f $dir/server.json || -d $dir/cluster ]] ||
        { echo "serve.sh: $dir holds no server; serve.sh start made none there" >&2; exit 1; }
else
    mkdir -p "$dir"
fi
dir=$(readlink -f "$dir")

stop_nodes() {
    [[ -f $dir/nodes.pid ]] || return 0
    local pid
    while read -r pid; do
        kill "$pid" 2>/dev/null || true
    done <"$dir/nodes.pid"
    while read -r pid; do
        while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
    done <"$dir/nodes.pid"
    rm -f "$dir/nodes.pid"
}

case $command in
start)
    [[ -x $server ]] || { echo "serve.sh: no $server; run ./play --build-only" >&2; exit 1; }
    stop_nodes
    pin() { if [[ -n $1 ]]; then echo taskset -c "$1"; fi; }
    read -r -a node_cpus <<<"${BRACKWOLD_NODE_CPUS:-}"
    database=$($(pin "${BRACKWOLD_DATABASE_CPUS:-}") "$root/scripts/pg_cluster.sh" start "$dir/cluster" server)
    if [[ ! -f $dir/server.json ]]; then
        # The sample store's key: games sign their receipts with it (--store-key DIR/store_key), and the server
        # checks them with its public half. Both are base64 of the raw 32 bytes, with which an Ed25519 DER ends.
        key=$(openssl genpkey -algorithm ed25519)
        (umask 077 && openssl pkey -outform DER <<<"$key" | tail -c 32 | base64 >"$dir/store_key")
        public=$(openssl pkey -pubout -outform DER <<<"$key" | tail -c 32 | base64)
        # The game's own league events and schedule entries (the guild missions, the offers' roads and lists, the
        # wheels and the draw), and the bundles baked beside the server, which those entries and the boss event's
        # and the arena's name.
        events=$(sed -n 's/^ *"LeagueEvents": \(.*\),$/\1/p' "$root/assets/config/online/server.json")
        schedules=$(sed -n '/"Bundles": {/,/}/p' "$root/assets/config/online/default_schedules.json" |
            sed 's/^ *"Bundles": //' | tr -d '\n' | tr -s ' ')
        bundles=$(dirname "$(readlink -f "$server")")/baked/bundles
        # Owner-only, as the key: the settings are where a database password goes.
        (umask 077 && touch "$dir/server.json")
        cat >"$dir/server.json" <<END
{
    "Address": "127.0.0.1",
    "Port": 0,
    "Config": {"Database": "$database", "StoreReceiptKey": "$public",
               "LeagueEvents": $events, "BundleFolder": "$bundles",
               "DefaultSchedules": $schedules}
}
END
    fi
    for ((node = 1; node <= nodes; node++)); do
        # The log goes on from the last start, so that what a node said before it stopped stays for its operators.
        log=$dir/node$node.log
        touch "$log"
        from=$(($(wc -l <"$log") + 1))
        # A node starts again on the port it had, so that the games that joined it find it there once it is back.
        port=()
        [[ -f $dir/node$node.port ]] && port=(--port "$(cat "$dir/node$node.port")")
        $(pin "${node_cpus[node - 1]:-}") "$server" --settings "$dir/server.json" "${port[@]}" >>"$log" 2>&1 &
        echo $! >>"$dir/nodes.pid"
        # As long as the node lives: the first node of a new release migrates the schema before it serves, which on a
        # large database takes its time, and a node stopped in the middle would only begin it again at the next start.
        for ((tries = 1; ; tries++)); do
            tail -n "+$from" "$log" | grep -q '^listening on ' && break
            kill -0 $! 2>/dev/null || { cat "$log" >&2; stop_nodes; exit 1; }
            ((tries == 100)) && echo "serve.sh: node $node does not serve yet; waiting (it may be migrating the schema)" >&2
            sleep 0.1
        done
        address=$(tail -n "+$from" "$log" | sed -n 's/^listening on //p')
        [[ -n $address ]] || { cat "$log" >&2; stop_nodes; exit 1; }
        echo "${address##*:}" >"$dir/node$node.port"
        echo "$address"
    done
    ;;
stop)
    stop_nodes
    "$root/scripts/pg_cluster.sh" stop "$dir/cluster"
    ;;
*)
    echo "serve.sh: unknown command $command" >&2
    exit 2
    ;;
esac
