#!/usr/bin/env bash
# A paired A/B of one part kept for start-up speed: the game as it is (A) against a copy of it
# built the plain way, without the part (B), which bench/without/PART.patch makes of a copy of
# the tree. Both are timed by turns from launch to mapped and to drawn, with their peak memory,
# and their instructions are counted under callgrind, on a private X screen with a session bus
# and AT-SPI's accessibility bus, as on a desktop where no screen reader runs.
# Usage: bench/ab.sh PART [ROUNDS] [-v]    (PART: one of bench/without/*.patch; 100 rounds)
set -euo pipefail
cd "$(dirname "$0")/.."

parts() {
    for patch in bench/without/*.patch; do
        basename "$patch" .patch
    done | tr '\n' ' '
}
if [ $# -lt 1 ] || [ ! -f "bench/without/${1:-}.patch" ]; then
    echo "usage: bench/ab.sh PART [ROUNDS] [-v]; the parts: $(parts)" >&2
    exit 2
fi
if [ "${AB_INSIDE_SESSION:-}" != 1 ]; then
    # The bus daemon says so where it may not raise its file limit, as in a container.
    AB_INSIDE_SESSION=1 exec dbus-run-session -- "$0" "$@" \
        2> >(grep --line-buffered -v 'Failed to set fd limit' >&2)
fi
part=$1
shift
rounds=100
verbose=()
for argument in "$@"; do
    case $argument in
    -v) verbose=(-v) ;;
    *) rounds=$argument ;;
    esac
done

source bench/common.sh
source scripts/xvfb.sh
source bench/callgrind.sh

bench_build yorubena bench-startup

# The copy keeps the tracked files' times, so that a second run rebuilds only what the
# patch touches.
without=${BENCH_BUILD}-without/$part
echo "Building the game without $part (Release, in $without)..."
rm -rf "$without/source"
mkdir -p "$without/source"
git ls-files -z | tar --null --files-from=- --ignore-failed-read -cf - | tar -xf - -C "$without/source"
if ! patch --quiet -p1 -d "$without/source" <"bench/without/$part.patch"; then
    echo "bench/without/$part.patch no longer applies: remake it from the code as it is" >&2
    exit 1
fi
log=$(mktemp)
if ! { cmake --preset bench -S "$without/source" -B "$without/build" &&
    cmake --build "$without/build" --target yorubena; } >"$log" 2>&1; then
    cat "$log"
    rm -f "$log"
    echo "The game without $part did not build." >&2
    exit 1
fi
rm -f "$log"
echo

COUNTS=$(mktemp -d)
launcher=""
cleanup() {
    if [ -n "$launcher" ]; then
        kill "$launcher" 2>/dev/null || true
        wait "$launcher" 2>/dev/null || true
    fi
    stop_xvfb
    rm -rf "$COUNTS"
}
trap cleanup EXIT
start_xvfb 1280x1024
/usr/libexec/at-spi-bus-launcher 2>/dev/null &
launcher=$!

with=$BENCH_BUILD/window/yorubena
plain=$without/build/window/yorubena
echo "Load before: $(uptime)"
echo
"$BENCH_BUILD/bench/bench-startup" --pair "$with" "$plain" "$rounds" 2 "${verbose[@]}"
echo
echo "Load after: $(uptime)"
echo

# Five counts of each, both at once each time. A count moves by a million or so from one run
# to the next, as the threads take their turns, so a part's saving shows in all five pairs.
echo "Counting instructions under callgrind, five times each..."
for i in 1 2 3 4 5; do
    count "with$i" "$with" &
    first=$!
    count "without$i" "$plain" &
    second=$!
    wait "$first"
    wait "$second"
done
echo
echo "Instructions (M) until mapped and until drawn, A with $part and B without it"
printf '  %-8s %10s %10s %10s %10s\n' "" "A mapped" "B mapped" "A drawn" "B drawn"
for i in 1 2 3 4 5; do
    read -r withMapped withDrawn <"$COUNTS/with$i.result"
    read -r plainMapped plainDrawn <"$COUNTS/without$i.result"
    printf '  %-8s %10s %10s %10s %10s\n' "count $i" "$withMapped" "$plainMapped" "$withDrawn" \
        "$plainDrawn"
    echo "$withMapped $plainMapped $withDrawn $plainDrawn" >>"$COUNTS/all"
done
# The medians of the five, and the range of B - A over the five pairs.
sort -n -k1,1 "$COUNTS/all" | awk '{ a[NR] = $1 } END { printf "%s ", a[3] }' >"$COUNTS/medians"
for column in 2 3 4; do
    sort -n -k"$column,$column" "$COUNTS/all" |
        awk -v c="$column" '{ a[NR] = $c } END { printf "%s ", a[3] }' >>"$COUNTS/medians"
done
echo >>"$COUNTS/medians"
read -r withMapped plainMapped withDrawn plainDrawn <"$COUNTS/medians"
printf '  %-8s %10s %10s %10s %10s\n' "median" "$withMapped" "$plainMapped" "$withDrawn" "$plainDrawn"
awk '{ m = $2 - $1; d = $4 - $3
       if (NR == 1 || m < mlo) mlo = m; if (NR == 1 || m > mhi) mhi = m
       if (NR == 1 || d < dlo) dlo = d; if (NR == 1 || d > dhi) dhi = d }
     END { printf "\nB - A over the five pairs (M): mapped %+.1f to %+.1f, drawn %+.1f to %+.1f\n",
                  mlo, mhi, dlo, dhi }' "$COUNTS/all"
