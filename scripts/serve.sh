#!/usr/bin/env bash
# Runs the shared server for many games: a private PostgreSQL cluster in a folder and N nodes on it.
#
#   scripts/serve.sh start DIR [NODES]   starts the cluster and the nodes (2 by default), prints each node's address;
#                                        started again, each node listens where it did before; the nodes that
#                                        run are stopped only once the server has said that it serves the
#                                        database (brackwold-server check), and stay serving where it does not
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
# start makes whole (4096 MB), and BRACKWOLD_DATABASE_CONNECTIONS its max_connections (300), as it starts
# (scripts/pg_cluster.sh).
#
# The nodes share the cluster's connections: each is given an equal share (--database-connections, in place of the
# file's DatabaseConnections) of max_connections, less the superusers' reserve and ten for the operators' tools, and
# less the two of each node's change channel. Nodes beyond what the connections hold at four each are not started, and
# a node that does not start (the database full, its port taken) is said, with its log; the others serve on either
# way, and serve.sh then ends with 1.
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

# What a node's share of the cluster's connections leaves out: the superusers' reserve, the operators' tools
# (brackwold-server inbox, events and crashes take two each) and a psql or two; and each node's change channel's. A
# node is started with no fewer than least_pool connections for its calls.
tools_connections=10
channel_connections=2
least_pool=4

case $command in
start)
    failed=
    [[ -x $server ]] || { echo "serve.sh: no $server; run ./play --build-only" >&2; exit 1; }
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
    # A restart replaces the nodes that serve only once the new build is known to serve the database: one that would
    # refuse it (an earlier release than the one that migrated it) leaves them serving, where stopping them first left
    # the service down.
    if ! verdict=$("$server" check --settings "$dir/server.json" 2>&1); then
        serving=0
        if [[ -f $dir/nodes.pid ]]; then
            while read -r pid; do
                if kill -0 "$pid" 2>/dev/null; then serving=$((serving + 1)); fi
            done <"$dir/nodes.pid"
        fi
        left="none of its nodes was running"
        ((serving == 0)) || left="the $serving node(s) that serve go on serving"
        echo "serve.sh: $server cannot serve the database of $dir, so no node is started; $left:" >&2
        echo "$verdict" >&2
        exit 1
    fi
    stop_nodes
    # The sessions of the nodes just stopped end a moment after their processes, and the new nodes need their room.
    for ((tries = 0; tries < 100; tries++)); do
        held=$(psql "$database" -Atq -c "SELECT count(*) FROM pg_stat_activity
            WHERE backend_type = 'client backend' AND pid <> pg_backend_pid()")
        ((held <= tools_connections)) && break
        sleep 0.1
    done
    # Each node's share of the cluster's connections (SHOW gives what it runs with, whoever started it).
    room=$(psql "$database" -Atq -v ON_ERROR_STOP=1 -c "SELECT current_setting('max_connections')::int -
        current_setting('superuser_reserved_connections')::int - $tools_connections")
    fit=$((room / (least_pool + channel_connections)))
    starting=$((nodes < fit ? nodes : fit))
    ((starting > 0)) && pool=$((room / starting - channel_connections))
    if ((starting < nodes)); then
        left="nodes $((starting + 1)) to $nodes are"
        ((starting + 1 == nodes)) && left="node $nodes is"
        echo "serve.sh: the database's connections hold $fit node(s) of $least_pool connections and" \
            "$channel_connections more; $left not started: set BRACKWOLD_DATABASE_CONNECTIONS higher than" \
            "$(psql "$database" -Atqc 'SHOW max_connections') and start the cluster again (serve.sh stop, then start)" >&2
        failed=yes
    fi
    for ((node = 1; node <= starting; node++)); do
        # The log goes on from the last start, so that what a node said before it stopped stays for its operators.
        log=$dir/node$node.log
        touch "$log"
        from=$(($(wc -l <"$log") + 1))
        # A node starts again on the port it had, so that the games that joined it find it there once it is back.
        port=()
        [[ -f $dir/node$node.port ]] && port=(--port "$(cat "$dir/node$node.port")")
        $(pin "${node_cpus[node - 1]:-}") "$server" --settings "$dir/server.json" "${port[@]}" \
            --database-connections "$pool" >>"$log" 2>&1 &
        pid=$!
        echo "$pid" >>"$dir/nodes.pid"
        # As long as the node lives: the first node of a new release migrates the schema before it serves, which on a
        # large database takes its time, and a node stopped in the middle would only begin it again at the next start.
        for ((tries = 1; ; tries++)); do
            tail -n "+$from" "$log" | grep -q '^listening on ' && break
            kill -0 "$pid" 2>/dev/null || break
            ((tries == 100)) && echo "serve.sh: node $node does not serve yet; waiting (it may be migrating the schema)" >&2
            sleep 0.1
        done
        address=$(tail -n "+$from" "$log" | sed -n 's/^listening on //p')
        if [[ -z $address ]]; then
            # The nodes that serve already go on serving: what the games hold on them is not the fault of this one.
            echo "serve.sh: node $node did not start ($log):" >&2
            tail -n "+$from" "$log" >&2
            if grep -q 'Address already in use' <(tail -n "+$from" "$log"); then
                # Who holds it, where the system tells (another user's processes it does not name).
                holder=$(ss -Htlnp "sport = :${port[1]:-0}" 2>/dev/null |
                    sed -n 's/.*users:(("\([^"]*\)",pid=\([0-9]*\),.*/\1, pid \2/p' | head -1)
                echo "serve.sh: another program${holder:+ ($holder)} holds node $node's port ${port[1]:-}, which it" \
                    "listened on before; free it, or remove $dir/node$node.port to start the node on a new one" \
                    "(where the games that joined it will not find it)" >&2
            fi
            sed -i "/^$pid\$/d" "$dir/nodes.pid"
            failed=yes
            continue
        fi
        echo "${address##*:}" >"$dir/node$node.port"
        echo "$address"
    done
    [[ -z $failed ]] || exit 1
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
