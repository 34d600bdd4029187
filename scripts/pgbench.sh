#!/usr/bin/env bash
# The database's own cost of the statements that a save, a board's read and a chat line send, run by pgbench on the
# cluster of scripts/serve.sh, beside what `brackwold-server bench` measures of the whole calls:
#   scripts/pgbench.sh DIR [SECONDS] [CLIENTS]
# Prints, for each script of scripts/pgbench, pgbench's rate and latency and the cluster's CPU milliseconds a
# transaction (its postmaster and every process below it).
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
dir=$(readlink -f "${1:?usage: pgbench.sh DIR [SECONDS] [CLIENTS]}")
seconds=${2:-15}
clients=${3:-16}
connection=$(cat "$dir/cluster/connection")
postmaster=$(head -n 1 "$dir/cluster/data/postmaster.pid")
bin=/usr/lib/postgresql/15/bin

# The CPU seconds of the postmaster and of its children, those that ended too: pgbench's connections end with it,
# and the postmaster, which waits for each, is charged with their time.
cluster_cpu() {
    local ticks=0 stat
    for stat in /proc/[0-9]*/stat; do
        { read -r -a fields <"$stat"; } 2>/dev/null || continue
        # The name in parentheses has no spaces in PostgreSQL's processes: fields 4, 14 to 17 are the parent's id,
        # the user and system ticks, and those of the children waited for.
        if [[ ${fields[0]} == "$postmaster" ]]; then
            ticks=$((ticks + fields[13] + fields[14] + fields[15] + fields[16]))
        elif [[ ${fields[3]} == "$postmaster" ]]; then
            ticks=$((ticks + fields[13] + fields[14]))
        fi
    done
    echo "$ticks $(getconf CLK_TCK)" | awk '{printf "%.3f", $1 / $2}'
}

# The save that the bench's devices write, packed as a node packs it.
server=${BRACKWOLD_SERVER:-$root/build/release/brackwold-server}
save=$(mktemp)
trap 'rm -f "$save"' EXIT
"$server" bench --print-save >"$save"
psql "$connection" -q -v ON_ERROR_STOP=1 -f "$root/scripts/pgbench/setup.sql"
{
    printf 'INSERT INTO pgbench_save VALUES($head$%s$head$, decode($$' "$(head -c 4096 "$save")"
    zstd -1 -c "$save" | base64 -w0
    printf "\$\$, 'base64'));\n"
} | psql "$connection" -q -v ON_ERROR_STOP=1
psql "$connection" -q -c "VACUUM ANALYZE documents" -c "VACUUM ANALYZE rank_counts"

for script in save board chat; do
    before=$(cluster_cpu)
    out=$("$bin/pgbench" -n -M prepared -c "$clients" -j 4 -T "$seconds" -f "$root/scripts/pgbench/$script.sql" \
        "$connection" 2>&1)
    after=$(cluster_cpu)
    transactions=$(sed -n 's/^number of transactions actually processed: \([0-9]*\).*/\1/p' <<<"$out")
    latency=$(sed -n 's/^latency average = //p' <<<"$out")
    tps=$(sed -n 's/^tps = \([0-9.]*\).*/\1/p' <<<"$out")
    awk -v s="$script" -v n="$transactions" -v b="$before" -v a="$after" -v l="$latency" -v t="$tps" \
        'BEGIN {printf "%-6s %8.0f/s, latency %s, database CPU %.3f ms a transaction\n", s, t, l, (a - b) * 1000 / n}'
done
