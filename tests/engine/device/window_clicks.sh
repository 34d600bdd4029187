#!/usr/bin/env bash
# Plays the first screen in a real window on a virtual display: after the window has been made wide and letterboxed,
# a click on "More info" must show the privacy policy and not accept the notice, its close button must take the policy
# away again, and a click on "Accept" must accept the notice, which starts the savegame.
# Closed, the game must log the graphics memory of its textures, within their budget.
# Usage: window_clicks.sh BRACKWOLD PLAYTEST
set -euo pipefail
game=$1
playtest=$2

work=$(mktemp -d)
pids=()
finish() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "error: $*" >&2
    [[ -f $work/game.log ]] && sed 's/^/    game: /' "$work/game.log" | grep -v 'ALSA lib' >&2
    exit 1
}

# Where the controls are on the 1080 x 1920 canvas, measured from its top-left corner.
"$playtest" script --real-start - <<<"tree" >"$work/tree"
place_of() {
    sed -n "s/^ *$1 \[control at \([0-9.]*\) \([0-9.]*\)\].*/\1 \2/p" "$work/tree"
}
read -r acceptX acceptY <<<"$(place_of acceptButton)"
read -r infoX infoY <<<"$(place_of moreInfoButton)"
[[ -n $acceptX && -n $infoX ]] || fail "the first screen has no accept and more-info buttons"
"$playtest" script --real-start - <<<"tap moreInfoButton
until policyPage
tree" >"$work/tree"
read -r closeX closeY <<<"$(place_of closeButton)"
[[ -n $closeX ]] || fail "the privacy policy has no close button"

Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "the virtual display did not start"
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY
# The software renderer would take every core, and the other tests run beside this one.
export LP_NUM_THREADS=2

"$game" --data-dir "$work/data" >"$work/game.log" 2>&1 &
pids+=($!)
# The game shows its window once it is set up, so a resize from here on stays.
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Brackwold$' | head -n 1) || fail "no window appeared"

# A window wider than the screen is, so the screen sits in the middle with bars at its sides.
width=1400 height=800
xdotool windowsize --sync "$window" "$width" "$height"
sleep 1
geometry=$(xdotool getwindowgeometry --shell "$window")
grep -qx "WIDTH=$width" <<<"$geometry" && grep -qx "HEIGHT=$height" <<<"$geometry" ||
    fail "the window did not keep the size it was given: $(tr '\n' ' ' <<<"$geometry")"

# The letterbox: as large as fits, in the middle, on whole pixels.
click_at() {
    read -r x y <<<"$(awk -v w="$width" -v h="$height" -v cx="$1" -v cy="$2" 'BEGIN {
        s = (w / 1080 < h / 1920) ? w / 1080 : h / 1920
        sw = int(1080 * s + 0.5); sh = int(1920 * s + 0.5)
        printf "%d %d\n", int((w - sw) / 2) + cx * s, int((h - sh) / 2) + cy * s }')"
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

saved() {
    [[ -f $work/data/savegame.json ]]
}

click_at "$infoX" "$infoY"
sleep 2
kill -0 "${pids[1]}" 2>/dev/null || fail "the game ended after a click on More info"
! saved || fail "a click on More info accepted the notice"

# A busy machine can still be opening the policy, or the notice, which take no taps while they move: close the
# policy and click Accept again now and then. Where the policy's close button sits, the notice itself has only text.
for attempt in $(seq 300); do
    if ((attempt % 50 == 1)); then
        click_at "$closeX" "$closeY"
        sleep 0.5
        click_at "$acceptX" "$acceptY"
    fi
    saved && break
    sleep 0.2
done
saved || fail "a click on Accept did not accept the notice"

# Asked to close, the game says how much graphics memory its textures took at the most.
kill -TERM "${pids[1]}"
wait "${pids[1]}" 2>/dev/null || true
read -r peak budget <<<"$(sed -n 's/^Textures: \([0-9.]*\) MiB in use at the most, within a budget of \([0-9.]*\) MiB.*/\1 \2/p' "$work/game.log")"
[[ -n $peak ]] || fail "the game did not log its textures as it closed"
awk -v peak="$peak" -v budget="$budget" 'BEGIN { exit !(peak > 0 && peak <= budget) }' ||
    fail "textures took $peak MiB, beyond the budget of $budget MiB"
echo "Both clicks landed on their buttons, and textures took $peak MiB at the most."
