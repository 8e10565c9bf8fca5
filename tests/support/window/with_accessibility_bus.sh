#!/usr/bin/env bash
# Runs a command as on a desktop where a screen reader listens: on a private X screen, with a
# session bus and AT-SPI's accessibility bus, so that Qt's accessibility bridge is active and
# the window's accessibility events really go out.
set -euo pipefail
if [ "${1:-}" != --inside-session ]; then
    exec dbus-run-session -- "$0" --inside-session "$@"
fi
shift
source "$(dirname "$0")/../../../scripts/xvfb.sh"
start_xvfb 1024x768
# Qt's bridge watches for the accessibility bus to appear, so the command need not wait for
# it. What the bus and its registry say as the X screen goes away is of no interest.
/usr/libexec/at-spi-bus-launcher 2>/dev/null &
launcher=$!
# The launcher holds the X screen: it goes first.
trap 'kill "$launcher" 2>/dev/null; wait "$launcher" 2>/dev/null; kill "$XVFB_PID" 2>/dev/null || true' EXIT
# Qt enables its bridge only for a screen reader, or when told to always.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# On X11, xkbcommon copies a counted string of the keymap with strndup, which is
# right, but AddressSanitizer's strict string checks read it as one ended by NUL.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
"$@"
