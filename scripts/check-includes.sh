#!/usr/bin/env bash
# Includes point down only: game -> engine -> base, and the backend sees base alone.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

status=0
forbid() {
    if grep -rnE "^#include \"($2)/" "src/$1"; then
        echo "error: src/$1 may not include from ${2//|/, }" >&2
        status=1
    fi
}

forbid base '\.\.|engine|game|backend|tools|tests'
forbid engine '\.\.|game|backend|tools|tests'
forbid backend '\.\.|engine|game|tools|tests'
forbid game '\.\.|tools|tests'
exit $status
