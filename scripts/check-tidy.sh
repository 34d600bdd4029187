#!/usr/bin/env bash
# Runs clang-tidy, with the rules of .clang-tidy, over every source of src/, tools/ and tests/ that a build compiled, or
# over those below the given paths. Any finding fails. scripts/tidy_batches.py tells how the sources are batched.
# Usage: scripts/check-tidy.sh [BUILD_DIR [PATH...]]   (default build/sanitizers, whose compile database ./test has
# written; the build must have made its precompiled headers)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

build=${1:-build/sanitizers}
[[ -f $build/compile_commands.json ]] || { echo "error: $build/compile_commands.json is missing: build first" >&2; exit 1; }
status=0
python3 scripts/tidy_batches.py "$build" .clang-tidy "${@:2}" || status=$?
case $status in
0) ;;
1)
    echo "error: clang-tidy found the above (see .clang-tidy)" >&2
    exit 1
    ;;
*)
    echo "error: the clang-tidy run itself failed (status $status), so it found nothing either way: see the above" >&2
    exit "$status"
    ;;
esac
