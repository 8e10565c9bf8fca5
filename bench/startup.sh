#!/usr/bin/env bash
# Times start-up to a mapped, painted window under Xvfb, and peak memory, against a bare window.
# Usage: bench/startup.sh [PAIRS [WARM_UP_PAIRS]] [-v]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
source scripts/xvfb.sh

bench_build yorubena bench-reference bench-startup

# A black screen of its own, large enough for the whole window at its place.
trap stop_xvfb EXIT
start_xvfb 1280x1024

"$BENCH_BUILD/bench/bench-startup" "$BENCH_BUILD/window/yorubena" \
    "$BENCH_BUILD/bench/bench-reference" "$@"
