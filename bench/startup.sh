#!/usr/bin/env bash
# Times start-up to a mapped, painted window under Xvfb, and peak memory, against a bare window.
# Usage: bench/startup.sh [PAIRS [WARM_UP_PAIRS]] [-v]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh

bench_build yorubena bench-reference bench-startup

# A black screen of its own, large enough for the whole window at its place.
displayfile=$(mktemp)
Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
cleanup() {
    kill "$xvfb" 2>/dev/null || true
    rm -f "$displayfile"
}
trap cleanup EXIT
for _ in $(seq 100); do
    [ -s "$displayfile" ] && break
    sleep 0.1
done
[ -s "$displayfile" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$displayfile")"

"$BENCH_BUILD/bench/bench-startup" "$BENCH_BUILD/window/yorubena" \
    "$BENCH_BUILD/bench/bench-reference" "$@"
