#!/usr/bin/env bash
# Counts the instructions each start-up runs until the window is mapped and until it is first
# drawn, under callgrind on Xvfb: the game against the yardsticks of bench/startup.sh. The
# counts hardly move with the machine's load, so they tell a change's worth where the times
# of startup.sh are lost in the noise of a busy machine.
# Usage: bench/instructions.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
source scripts/xvfb.sh

bench_build yorubena bench-fair-floor bench-reference

counts=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$counts"' EXIT
start_xvfb 1280x1024

# The instructions in one callgrind dump.
instructions() {
    awk '/^(summary|totals):/ { print $2; exit }' "$1"
}

# count NAME PROGRAM: runs the program under callgrind, which dumps its counts once
# when the window's X window has been mapped (QXcbWindow::show returns) and once when
# the first frame has gone to the X server (QWidgetRepaintManager::flush returns), and
# ends it then. Prints the instructions until each of the two, in millions.
count() {
    local name=$1 program=$2
    QT_QPA_PLATFORM=xcb valgrind --tool=callgrind --callgrind-out-file="$counts/$name.%p" \
        --dump-after='QXcbWindow::show()' --dump-after='QWidgetRepaintManager::flush(*' \
        "$program" >/dev/null 2>"$counts/$name.log" &
    local pid=$! # valgrind runs the program in its own process
    wait_for 1200 "$pid" test -s "$counts/$name.$pid.2" || true
    sleep 0.2 # the second dump is being written
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [ ! -s "$counts/$name.$pid.2" ]; then
        cat "$counts/$name.log" >&2
        echo "$name: no window drawn under callgrind" >&2
        return 1
    fi
    # Each dump counts from the one before.
    local mapped drawn
    mapped=$(instructions "$counts/$name.$pid.1")
    drawn=$((mapped + $(instructions "$counts/$name.$pid.2")))
    awk -v m="$mapped" -v d="$drawn" 'BEGIN { printf "%.1f %.1f\n", m / 1e6, d / 1e6 }' \
        >"$counts/$name.result"
}

echo "Counting instructions under callgrind..."
count game "$BENCH_BUILD/window/yorubena" &
game=$!
count floor "$BENCH_BUILD/bench/bench-fair-floor" &
floor=$!
count bare "$BENCH_BUILD/bench/bench-reference" &
bare=$!
failed=0
for job in "$game" "$floor" "$bare"; do
    wait "$job" || failed=1
done
[ "$failed" = 0 ] || exit 1

read -r gameMapped gameDrawn <"$counts/game.result"
read -r floorMapped floorDrawn <"$counts/floor.result"
read -r bareMapped bareDrawn <"$counts/bare.result"
echo
echo "Instructions from the launch until the window is mapped and until it is first drawn"
echo
printf '  %-16s %12s %12s %12s\n' "" game "fair floor" "bare window"
printf '  %-16s %12s %12s %12s\n' "mapped (M)" "$gameMapped" "$floorMapped" "$bareMapped"
printf '  %-16s %12s %12s %12s\n' "drawn (M)" "$gameDrawn" "$floorDrawn" "$bareDrawn"
echo
awk -v gm="$gameMapped" -v gd="$gameDrawn" -v fm="$floorMapped" -v fd="$floorDrawn" 'BEGIN {
    printf "The game against the fair floor: mapped x%.3f, drawn x%.3f\n", gm / fm, gd / fd
}'
