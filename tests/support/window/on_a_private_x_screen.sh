#!/usr/bin/env bash
# Runs a command on a private X screen of its own, which goes when the command ends.
set -euo pipefail
source "$(dirname "$0")/../../../scripts/xvfb.sh"
trap stop_xvfb EXIT
start_xvfb 1024x768
"$@"
