#!/usr/bin/env bash
# CPU of the idle window under Xvfb, the caret in the puzzle-number box: empty, and holding the
# longest text it takes.
# Usage: bench/idle.sh [SECONDS_PER_ROUND [ROUNDS]]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh

bench_build bench-idle

# A real X server, as on a desktop: the caret blinks only in an active window.
# The script stops the server on every way out, an error or Ctrl-C included.
source scripts/xvfb.sh
trap stop_xvfb EXIT
start_xvfb 1280x1024

QT_QPA_PLATFORM=xcb "$BENCH_BUILD/bench/bench-idle" "$@"
