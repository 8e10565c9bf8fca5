# Starts and stops a private virtual X screen for the scripts and tests that need one; sourced.
# `start_xvfb WIDTHxHEIGHT` starts Xvfb and exports DISPLAY naming it; `stop_xvfb` stops it
# and waits until it is gone, and does nothing when none is running. start_xvfb sets no
# trap, since a script has only one EXIT trap and it belongs to the script: the caller
# stops the server from its own, e.g. `trap stop_xvfb EXIT` or `cleanup() { ...; stop_xvfb; }`.

source "$(dirname "${BASH_SOURCE[0]}")/wait_for.sh"

XVFB_PID=""

start_xvfb() {
    local displayfile log
    displayfile=$(mktemp)
    log=$(mktemp)
    # -noreset: the server would reset as its last client goes, and refuse the next one meanwhile.
    Xvfb -displayfd 4 -screen 0 "$1x24" -nolisten tcp -noreset 4>"$displayfile" >"$log" 2>&1 &
    XVFB_PID=$!
    if ! wait_for 100 "$XVFB_PID" test -s "$displayfile"; then
        stop_xvfb
        cat "$log" >&2
        rm -f "$displayfile" "$log"
        echo "Xvfb did not start" >&2
        return 1
    fi
    DISPLAY=":$(cat "$displayfile")"
    export DISPLAY
    rm -f "$displayfile" "$log"
}

stop_xvfb() {
    [ -n "$XVFB_PID" ] || return 0
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    source "$(dirname "${BASH_SOURCE[0]}")/wait_for.sh"

XVFB_PID=""
}
