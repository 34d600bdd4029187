#!/usr/bin/env bash
# A release carries none of the developer tools: neither their code nor their texts are in its executables.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

status=0
for binary in build/release/brackwold build/release/playtest; do
    # grep reads a missing file as one that holds none of the words.
    [[ -f $binary ]] || { echo "error: $binary is missing, so nothing was checked: build the release first" >&2; exit 1; }
    for word in CheatContainer DebugOptionsOverlay DebugSavegamePanel TestPlaygroundCheats GiveMeEverything __MostUsed; do
        if grep -qa "$word" "$binary"; then
            echo "error: $binary holds '$word', which only debug builds may" >&2
            status=1
        fi
    done
done
exit $status
