#!/usr/bin/env bash
# Times start-up to a mapped, drawn window under Xvfb, and peak memory, against two yardsticks:
# the fair floor (the same controls of stock widgets) and a bare window (context).
# Usage: bench/startup.sh [ROUNDS [WARM_UP_ROUNDS]] [-v]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
source scripts/xvfb.sh

bench_build yorubena bench-fair-floor bench-reference bench-startup

# A black screen of its own, large enough for the whole window at its place.
trap stop_xvfb EXIT
start_xvfb 1280x1024

"$BENCH_BUILD/bench/bench-startup" "$BENCH_BUILD/window/yorubena" \
    "$BENCH_BUILD/bench/bench-fair-floor" "$BENCH_BUILD/bench/bench-reference" "$@"
