#!/usr/bin/env bash
# Runs a command on a private headless Weston: starts the compositor, waits for
# its socket, runs the command with WAYLAND_DISPLAY set to it, and stops it again.
#
# Usage: run_under_weston.sh COMMAND [ARGUMENT...]
# Exits with the command's status; with 77 (skipped, for CTest) when Weston is
# missing or does not start, saying why.
set -euo pipefail
source "$(dirname "$0")/../../../scripts/wait_for.sh"
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }

skip() {
    echo "SKIP: $*"
    exit 77
}
command -v weston >/dev/null 2>&1 || skip "weston is not installed (Debian package weston)"

# Wayland sockets live in XDG_RUNTIME_DIR, which must belong to this user alone.
runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=""
cleanup() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT

socket=yorubena-test
# A configuration of its own, so that no weston.ini of this machine's user changes the
# compositor, and one without the shell's animations: a screen that fades in, or a window
# that zooms in, shows other pixels than the window's for a while.
printf '%s\n' '[shell]' startup-animation=none animation=none close-animation=none \
    >"$runtime/weston.ini"
# --idle-time=0: the shell never locks the screen in the middle of a test;
# --use-pixman: it draws its output, and --debug: it lets a client take a screenshot of it,
# so that a test sees what the compositor shows.
# Root needs nothing more for the headless backend: it opens no seat or device.
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --debug \
    --socket="$socket" --config="$runtime/weston.ini" --idle-time=0 --log="$runtime/weston.log" \
    2>>"$runtime/weston.log" &
weston_pid=$!

if ! wait_for 100 "$weston_pid" test -S "$runtime/$socket"; then
    echo "--- weston's log:"
    cat "$runtime/weston.log" 2>/dev/null || true
    skip "weston did not start"
fi

status=0
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    "$@" || status=$?
if ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "--- weston's log:"
    cat "$runtime/weston.log" 2>/dev/null || true
    echo "FAIL: weston died while the command ran" >&2
    [ "$status" -ne 0 ] || status=1
fi
exit "$status"
