# Counts a start-up's instructions under callgrind; sourced by bench/instructions.sh and
# bench/ab.sh, with DISPLAY naming an X screen and COUNTS a folder for the dumps.
# shellcheck shell=bash

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/wait_for.sh"

# The instructions in one callgrind dump.
instructions() {
    awk '/^(summary|totals):/ { print $2; exit }' "$1"
}

# count NAME PROGRAM: runs the program under callgrind, which dumps its counts once
# when the window's X window has been mapped (QXcbWindow::show returns) and once when
# the first frame has gone to the X server (QWidgetRepaintManager::flush returns), and
# ends it then. Writes the instructions until each of the two, in millions, to
# $COUNTS/NAME.result.
count() {
    local name=$1 program=$2
    QT_QPA_PLATFORM=xcb valgrind --tool=callgrind --callgrind-out-file="$COUNTS/$name.%p" \
        --dump-after='QXcbWindow::show()' --dump-after='QWidgetRepaintManager::flush(*' \
        "$program" >/dev/null 2>"$COUNTS/$name.log" &
    local pid=$! # valgrind runs the program in its own process
    wait_for 1200 "$pid" test -s "$COUNTS/$name.$pid.2" || true
    sleep 0.2 # the second dump is being written
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [ ! -s "$COUNTS/$name.$pid.2" ]; then
        cat "$COUNTS/$name.log" >&2
        echo "$name: no window drawn under callgrind" >&2
        return 1
    fi
    # Each dump counts from the one before.
    local mapped drawn
    mapped=$(instructions "$COUNTS/$name.$pid.1")
    drawn=$((mapped + $(instructions "$COUNTS/$name.$pid.2")))
    awk -v m="$mapped" -v d="$drawn" 'BEGIN { printf "%.1f %.1f\n", m / 1e6, d / 1e6 }' \
        >"$COUNTS/$name.result"
}
