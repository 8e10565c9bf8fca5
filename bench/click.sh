#!/usr/bin/env bash
# Times 10,000 mouse clicks on the board, each until its repaint is over.
# Usage: bench/click.sh [CLICKS]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh

bench_build bench-click
QT_QPA_PLATFORM=offscreen "$BENCH_BUILD/bench/bench-click" "$@"
