#!/usr/bin/env bash
# scripts/serve.sh as an operator uses it: a cluster and two nodes that answer, then nothing left running.
set -euo pipefail
server=${1:?usage: serve_test.sh BRACKWOLD_SERVER}
root=$(dirname "$(readlink -f "$0")")/../..
dir=$(mktemp -d)
# As root the cluster runs as another user, which has to reach it.
chmod 755 "$dir"
trap 'BRACKWOLD_SERVER=$server "$root/scripts/serve.sh" stop "$dir" || true; rm -rf "$dir"' EXIT

addresses=$(BRACKWOLD_SERVER=$server "$root/scripts/serve.sh" start "$dir" 2)
[[ $(wc -l <<<"$addresses") == 2 ]] || { echo "expected two addresses, got: $addresses" >&2; exit 1; }
for address in $addresses; do
    [[ $(curl -sf "$address/v1/health") == ok ]] || { echo "$address does not answer" >&2; exit 1; }
done
pids=$(cat "$dir/nodes.pid")
BRACKWOLD_SERVER=$server "$root/scripts/serve.sh" stop "$dir"
for pid in $pids; do
    if kill -0 "$pid" 2>/dev/null; then echo "node $pid still runs" >&2; exit 1; fi
done
[[ ! -f $dir/cluster/data/postmaster.pid ]] || { echo "the cluster still runs" >&2; exit 1; }
