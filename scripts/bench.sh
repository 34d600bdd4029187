#!/usr/bin/env bash
# Measures how the service scales out over nodes, each with cores of its own, as nodes on machines of their own are:
#
#   scripts/bench.sh DIR [COUNTS...]    e.g. scripts/bench.sh /tmp/bench 1 2 4
#
# Starts a new server in DIR (which must not hold one) with as many nodes as the largest count, each node on
# CORES_A_NODE cores of its own (2), the database on the next DATABASE_CORES (5), and the bench on the cores left;
# then runs `brackwold-server bench` on the first 1, 2, ... nodes, one count after another, and stops the server.
# CLIENTS (2,000 for each node of the largest count), SECONDS_RUN (20), THREADS (16 connections a node) and SAVE_KB
# (the cloud save's kilobytes; the game's late save unless given) go to the bench, whose devices each make no more
# calls a minute than a node lets an account make: a count whose devices are too few for its rate is held back.
# RATE_A_NODE is the calls a second that each node is sent, whatever the count (0, the default: each connection sends
# again as soon as it has its answer, which finds what the nodes can serve, at their latency when full); several, as
# "3000 0", run each count at each of them in turn. Latency is compared fairly at the same rate a node, not at the
# same total.
# P99_BOUND, in milliseconds, then finds for each count the highest rate whose p99 stays within it (the bench's
# --p99-bound, in phases of PHASE_SECONDS, 8, halving HALVINGS times, 5); "one" takes the p99 that one node had at the
# first of RATE_A_NODE in the round, so that each count is held to what one node does. Several, as "2.5 5 10", search
# each count at each bound in turn, so that the multiples of one node at every bound come from the same cluster and
# the same run. ROUNDS (1) runs all of it again, the counts taking turns: the rate found at a bound moves by a third
# from one search to the next on the same cluster (a stall of the log's disk in one phase sends the search below it),
# and by as much over some minutes, so one round's ratio may be the minutes' or a phase's, not the nodes'. Each run and
# each phase begins with a checkpoint of the database (the bench's --checkpoint), so that each is measured at the same
# point of the checkpoints' cycle: a phase of some seconds would otherwise fall inside one checkpoint's writes and the
# next outside any; CHECKPOINTS=none leaves the checkpoints to the database. The runs' figures end in tables, with each
# count's calls a second as a multiple of one node's in the same round, open and at each bound. A run or a search
# with a failed call, a call that its function declined or a call held back for want of devices is marked in them,
# with how many: its rate is not what the nodes serve.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
dir=${1:?usage: bench.sh DIR [COUNTS...]}
shift
counts=("${@:-1}")
server=${BRACKWOLD_SERVER:-$root/build/release/brackwold-server}
export BRACKWOLD_SERVER=$server
per_node=${CORES_A_NODE:-2}
database_cores=${DATABASE_CORES:-5}
checkpoints="each run and phase after a checkpoint"
case ${CHECKPOINTS:-phase} in
phase) ;;
none) checkpoints="checkpoints as the database has them" ;;
*) echo "bench.sh: CHECKPOINTS is phase or none, not $CHECKPOINTS" >&2; exit 2 ;;
esac
[[ -e $dir/server.json ]] && { echo "bench.sh: $dir holds a server already; give a new folder" >&2; exit 1; }

most=0
for count in "${counts[@]}"; do
    [[ $count =~ ^[1-9][0-9]*$ ]] || { echo "bench.sh: $count is not a count of nodes" >&2; exit 2; }
    ((count > most)) && most=$count
done
read -r -a rates <<<"${RATE_A_NODE:-0}"
for rate in "${rates[@]}"; do
    [[ $rate =~ ^[0-9]+$ ]] || { echo "bench.sh: $rate is not a rate a node" >&2; exit 2; }
done
read -r -a bounds <<<"${P99_BOUND:-}"
for bound in "${bounds[@]}"; do
    if [[ $bound == one ]]; then
        [[ ${counts[0]} == 1 && ${rates[0]} -gt 0 ]] ||
            { echo "bench.sh: P99_BOUND=one needs the count 1 first and a fixed rate first in RATE_A_NODE" >&2; exit 2; }
    elif [[ ! $bound =~ ^[0-9]+(\.[0-9]+)?$ ]]; then
        echo "bench.sh: P99_BOUND is milliseconds or one, not $bound" >&2
        exit 2
    fi
done
rounds=${ROUNDS:-1}
[[ $rounds =~ ^[1-9][0-9]*$ ]] || { echo "bench.sh: ROUNDS is a count from 1, not $rounds" >&2; exit 2; }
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
echo "nodes on cores ${node_cpus[*]}, the database on $database_cpus, the bench on $bench_cpus; $checkpoints; $server"
# "one", once one node has run at the first rate in the round: its p99.
one_p99=

# A run's output, kept for the table: the figures of the lines that the bench prints.
figure() { sed -n "s|$1|\\1|p" <<<"$2" | head -n 1; }
# What keeps the rate of a run, or of a search's phases together, from being what the nodes serve: its failed calls
# and why they failed, the calls that their functions declined and the calls held back for want of devices, as the
# bench counts them on its lines ("failed N (REASON: N, ...)", "step S: N", "held back N times"); empty when there were
# none.
unclean() {
    awk '{
        for (i = 1; i < NF; i++) {
            if ($i == "failed" && $(i + 1) ~ /^[0-9]+$/) failed += $(i + 1)
            if ($i == "step" && $(i + 1) ~ /^[0-9]+:$/) declined += $(i + 2)
            if ($i == "back" && $(i - 1) == "held") held += $(i + 1)
        }
        if (match($0, /failed [0-9]+ \([^)]*\)/)) {
            inner = substr($0, RSTART, RLENGTH)
            sub(/^failed [0-9]+ \(/, "", inner)
            sub(/\)$/, "", inner)
            n = split(inner, items, ", ")
            for (j = 1; j <= n; j++) {
                colon = match(items[j], /: [0-9]+$/)
                if (!colon) continue
                reason = substr(items[j], 1, colon - 1)
                if (!(reason in why)) order[++reasons] = reason
                why[reason] += substr(items[j], colon + 2)
            }
        }
    } END {
        said = ""
        if (failed) {
            said = failed " failed"
            for (r = 1; r <= reasons; r++) said = said (r == 1 ? " (" : ", ") order[r] ": " why[order[r]]
            if (reasons) said = said ")"
        }
        if (declined) said = said (said ? ", " : "") declined " declined"
        if (held) said = said (said ? ", " : "") held " held back"
        print said
    }' <<<"$1"
}
rows=()
capacities=()
for ((round = 1; round <= rounds; round++)); do
    for count in "${counts[@]}"; do
        arguments=()
        for ((n = 0; n < count; n++)); do
            arguments+=(--url "http://127.0.0.1:$(cat "$dir/node$((n + 1)).port")" --server-pid "${pids[n]}")
        done
        [[ ${CHECKPOINTS:-phase} == none ]] || arguments+=(--checkpoint "$(cat "$dir/cluster/connection")")
        [[ -n ${SAVE_KB:-} ]] && arguments+=(--save-kb "$SAVE_KB")
        bench() {
            taskset -c "$bench_cpus" "$server" bench "${arguments[@]}" --database-pid "$database" \
                --clients "${CLIENTS:-$((2000 * most))}" --threads "${THREADS:-16}" "$@" ||
                echo "bench.sh: the run with $count node(s) had failures"
        }
        for rate in "${rates[@]}"; do
            pace=open
            ((rate > 0)) && pace="$rate calls/s a node"
            echo "=== round $round, $count node(s), $pace; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
            out=$(bench --seconds "${SECONDS_RUN:-20}" --rate "$((rate * count))")
            echo "$out"
            calls=$(figure '^answered .*: \([0-9]*\)/s.*' "$out")
            p99=$(figure '^latency ms: .*p99 \([0-9.]*\),.*' "$out")
            [[ $count == 1 && $rate == "${rates[0]}" ]] && one_p99=$p99
            elapsed=$(figure '^answered .* in \([0-9.]*\) s.*' "$out")
            database_cpu=$(figure '^database CPU \([0-9.]*\) s.*' "$out")
            rows+=("$round|$count|$rate|$calls|$(figure '^latency ms: p50 \([0-9.]*\),.*' "$out")|$p99|$(
                figure '^saves alone: .*p99 \([0-9.]*\)$' "$out")|$(figure '^server CPU .*: \([0-9]*\) requests.*' "$out")|$(
                figure '.* \([0-9.]*\) ms per request$' "$out")|$(awk -v c="$database_cpu" -v t="$elapsed" \
                'BEGIN {printf "%.1f", c / t}')|$(unclean "$out")")
        done
        for bound in "${bounds[@]}"; do
            within=$bound
            [[ $bound == one ]] && within=$one_p99
            echo "=== round $round, $count node(s), the highest rate with p99 within $within ms; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
            out=$(bench --seconds "${PHASE_SECONDS:-8}" --p99-bound "$within" --halvings "${HALVINGS:-5}")
            echo "$out"
            capacity=$(figure '^capacity at p99 <= .*: \([0-9]*\)/s$' "$out")
            # The phase that set it: the one that answered that rate (none when no phase kept the bound).
            phase=$(grep -E "^at [^:]+: ${capacity:-none}/s," <<<"$out" | tail -n 1 || true)
            capacities+=("$round|$bound|$within|$count|${capacity:-0}|$(figure '.* p50 \([0-9.]*\),.*' "$phase")|$(
                figure '.*, p99 \([0-9.]*\), saves.*' "$phase")|$(figure ".*saves' p99 \([0-9.]*\).*" "$phase")|$(
                figure '.* \([0-9]*\) requests per node CPU second.*' "$phase")|$(
                figure '.*database \([0-9.]*\) ms a request.*' "$phase")|$(unclean "$out")")
        done
    done
done

# Each count's calls a second as a multiple of one node's at the same pace in the same round.
times_one() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0 && a != "") printf "%.2f", a / b}'; }
echo
echo "$checkpoints:"
echo "| round | nodes | rate | calls/s | x one | p50 ms | p99 ms | saves' p99 ms | node calls/CPU s | database ms/call | database cores |"
echo "|---|---|---|---|---|---|---|---|---|---|---|"
for row in "${rows[@]}"; do
    IFS='|' read -r round count rate calls p50 p99 saves node database cores unclean <<<"$row"
    one=
    for other in "${rows[@]}"; do
        IFS='|' read -r o c r a _ <<<"$other"
        [[ $o == "$round" && $c == 1 && $r == "$rate" ]] && one=$a
    done
    pace="$rate a node"
    ((rate == 0)) && pace=open
    # Only an open round is compared with one node; a failed test as the value would end the script under -e.
    times=
    ((rate == 0)) && times=$(times_one "$calls" "$one")
    [[ -n $unclean ]] && calls="$calls, NOT CLEAN: $unclean"
    echo "| $round | $count | $pace | $calls | $times | $p50 | $p99 | $saves | $node | $database | $cores |"
done
if ((${#bounds[@]} > 0)); then
    echo
    echo "| p99 bound ms | round | nodes | calls/s at the bound | x one | p50 ms | p99 ms | saves' p99 ms |" \
        "node calls/CPU s | database ms/call |"
    echo "|---|---|---|---|---|---|---|---|---|---|"
    for bound in "${bounds[@]}"; do
        one=
        for row in "${capacities[@]}"; do
            IFS='|' read -r round b within count capacity p50 p99 saves node database unclean <<<"$row"
            [[ $b == "$bound" ]] || continue
            [[ $count == 1 ]] && one=$capacity
            label=$within
            [[ $bound == one ]] && label="$within (one node's)"
            times=$(times_one "$capacity" "$one")
            [[ -n $unclean ]] && capacity="$capacity, NOT CLEAN: $unclean"
            echo "| $label | $round | $count | $capacity | $times | $p50 | $p99 | $saves | $node | $database |"
        done
    done
fi
