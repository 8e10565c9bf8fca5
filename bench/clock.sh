#!/usr/bin/env bash
# Times 120 ticks of the game's clock (two minutes) against the steady clock.
# Usage: bench/clock.sh [TICKS]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh

bench_build bench-clock
QT_QPA_PLATFORM=offscreen "$BENCH_BUILD/bench/bench-clock" "$@"
