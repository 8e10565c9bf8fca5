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
source bench/callgrind.sh

bench_build yorubena bench-fair-floor bench-reference

COUNTS=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$COUNTS"' EXIT
start_xvfb 1280x1024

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

read -r gameMapped gameDrawn <"$COUNTS/game.result"
read -r floorMapped floorDrawn <"$COUNTS/floor.result"
read -r bareMapped bareDrawn <"$COUNTS/bare.result"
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
