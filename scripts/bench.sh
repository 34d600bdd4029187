#!/usr/bin/env bash
# Measures how the service scales out over nodes, each with cores of its own, as nodes on machines of their own are:
#
#   scripts/bench.sh DIR [COUNTS...]    e.g. scripts/bench.sh /tmp/bench 1 2 4
#
# Starts a new server in DIR (which must not hold one) with as many nodes as the largest count, each node on
# CORES_A_NODE cores of its own (2), the database on the next DATABASE_CORES (5), and the bench on the cores left;
# then runs `brackwold-server bench` on the first 1, 2, ... nodes, one count after another, and stops the server.
# CLIENTS (2000), SECONDS_RUN (20) and THREADS (16 connections a node) go to the bench. RATE_A_NODE is the calls a
# second that each node is sent, whatever the count (0, the default: each connection sends again as soon as it has
# its answer, which finds what the nodes can serve, at their latency when full); several, as "3000 0", run each
# count at each of them in turn. Latency is compared fairly at the same rate a node, not at the same total.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
dir=${1:?usage: bench.sh DIR [COUNTS...]}
shift
counts=("${@:-1}")
server=${BRACKWOLD_SERVER:-$root/build/release/brackwold-server}
export BRACKWOLD_SERVER=$server
per_node=${CORES_A_NODE:-2}
database_cores=${DATABASE_CORES:-5}
[[ -e $dir/server.json ]] && { echo "bench.sh: $dir holds a server already; give a new folder" >&2; exit 1; }

most=0
for count in "${counts[@]}"; do
    [[ $count =~ ^[1-9][0-9]*$ ]] || { echo "bench.sh: $count is not a count of nodes" >&2; exit 2; }
    ((count > most)) && most=$count
done
cores=$(nproc --all)
first_free=$((most * per_node + database_cores))
((first_free < cores)) ||
    { echo "bench.sh: $most nodes of $per_node cores and the database's $database_cores leave none of $cores for the bench" >&2; exit 1; }
node_cpus=()
for ((n = 0; n < most; n++)); do node_cpus+=("$((n * per_node))-$((n * per_node + per_node - 1))"); done
database_cpus=$((most * per_node))-$((first_free - 1))
bench_cpus=$first_free-$((cores - 1))

mkdir -p "$dir"
trap '"$root/scripts/serve.sh" stop "$dir" >/dev/null' EXIT
BRACKWOLD_NODE_CPUS="${node_cpus[*]}" BRACKWOLD_DATABASE_CPUS=$database_cpus \
    "$root/scripts/serve.sh" start "$dir" "$most" >/dev/null
mapfile -t pids <"$dir/nodes.pid"
database=$(head -n 1 "$dir/cluster/data/postmaster.pid")
echo "nodes on cores ${node_cpus[*]}, the database on $database_cpus, the bench on $bench_cpus; $server"
read -r -a rates <<<"${RATE_A_NODE:-0}"
for rate in "${rates[@]}"; do
    [[ $rate =~ ^[0-9]+$ ]] || { echo "bench.sh: $rate is not a rate a node" >&2; exit 2; }
done
for count in "${counts[@]}"; do
    arguments=()
    for ((n = 0; n < count; n++)); do
        arguments+=(--url "http://127.0.0.1:$(cat "$dir/node$((n + 1)).port")" --server-pid "${pids[n]}")
    done
    for rate in "${rates[@]}"; do
        pace=open
        ((rate > 0)) && pace="$rate calls/s a node"
        echo "=== $count node(s), $pace; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
        taskset -c "$bench_cpus" "$server" bench "${arguments[@]}" --database-pid "$database" \
            --clients "${CLIENTS:-2000}" --seconds "${SECONDS_RUN:-20}" --threads "${THREADS:-16}" \
            --rate "$((rate * count))" || echo "bench.sh: the run with $count node(s) had failures"
    done
done
