#!/usr/bin/env bash
# Includes point down only: game -> engine -> base, and the backend sees base alone. Inside the game, features meet
# through interfaces and records: a feature includes no other feature's view, presenter or model.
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

# A feature is a folder under src/game (run, enemies, powerups...), and each weapon in powerups/weapons is one of its
# own. Headers named i_*.h are interfaces and may be included anywhere; installers bind classes, so they may name them.
# scripts/shared-bases.txt lists the bases that are made to be derived from or held across features, and
# scripts/include-debts.txt the includes that are still to be moved behind interfaces. Neither should grow.
crossing=$(grep -rnE '^#include "game/[^"]+_(view|presenter|model)\.h"' src/game --include='*.h' --include='*.cpp' |
    awk -F: '
    function feature(path,   part, count) {
        sub(/^src\//, "", path)
        count = split(path, part, "/")
        if (part[2] == "powerups" && part[3] == "weapons" && count > 4 && part[4] != "shared")
            return "powerups/weapons/" part[4]
        return part[2]
    }
    FILENAME == "scripts/shared-bases.txt" { if ($0 !~ /^(#|$)/) bases[++nbases] = $0; next }
    FILENAME == "scripts/include-debts.txt" { if ($0 !~ /^(#|$)/) debts[$0] = 1; next }
    {
        file = $1; line = $2; header = $0
        sub(/^[^"]*"/, "", header); sub(/".*$/, "", header)
        if (file ~ /_installer\.cpp$/ || header ~ /\/i_[^\/]*$/ || feature(file) == feature(header)) next
        for (i = 1; i <= nbases; i++)
            if (index(header, bases[i]) == 1) next
        if ((file " " header) in debts) next
        print file ":" line ": includes " header ", a class of the feature " feature(header)
    }' scripts/shared-bases.txt scripts/include-debts.txt -)
if [[ -n $crossing ]]; then
    echo "$crossing"
    echo "error: features meet through interfaces (i_*.h) and records; include the interface, or move the class" >&2
    status=1
fi
exit $status
