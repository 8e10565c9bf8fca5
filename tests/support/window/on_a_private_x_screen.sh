#!/usr/bin/env bash
# Runs a command on a private X screen of its own, which goes when the command ends.
set -euo pipefail
source "$(dirname "$0")/../../../scripts/xvfb.sh"
trap stop_xvfb EXIT
start_xvfb 1024x768
# On X11, xkbcommon copies a counted string of the keymap with strndup, which is
# right, but AddressSanitizer's strict string checks read it as one ended by NUL.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
"$@"
