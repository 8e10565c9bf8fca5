# Starts a private virtual X screen for the scripts that need one; sourced.
# `start_xvfb WIDTHxHEIGHT` sets DISPLAY to it and stops it when the script exits.

start_xvfb() {
    local displayfile
    displayfile=$(mktemp)
    Xvfb -displayfd 4 -screen 0 "$1x24" -nolisten tcp 4>"$displayfile" >/dev/null 2>&1 &
    XVFB_PID=$!
    trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
    for _ in $(seq 100); do
        [ -s "$displayfile" ] && break
        sleep 0.1
    done
    if [ ! -s "$displayfile" ]; then
        rm -f "$displayfile"
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$(cat "$displayfile")"
    rm -f "$displayfile"
}
