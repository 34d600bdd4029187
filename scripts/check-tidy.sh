#!/usr/bin/env bash
# Runs clang-tidy, with the rules of .clang-tidy, over every source of src/, tools/ and tests/ that a build compiled.
# Usage: scripts/check-tidy.sh [BUILD_DIR]   (default build/sanitizers, whose compile database ./test has written)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

build=${1:-build/sanitizers}
[[ -f $build/compile_commands.json ]] || { echo "error: $build/compile_commands.json is missing: build first" >&2; exit 1; }

log=$(mktemp)
trap 'rm -f "$log"' EXIT
start=$SECONDS
# Any finding fails. The compile database also holds the baked and fetched sources, which are not ours.
if ! run-clang-tidy-19 -p "$build" -j "${TIDY_JOBS:-8}" -quiet -warnings-as-errors='*' \
    "^$PWD/(src|tools|tests)/" >"$log" 2>&1; then
    grep -E '(warning|error):' "$log" | sort -u
    echo "error: clang-tidy found the above (see .clang-tidy)" >&2
    exit 1
fi
echo "clang-tidy: clean in $((SECONDS - start)) s"
