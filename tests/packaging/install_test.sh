#!/usr/bin/env bash
# Installs the game into an empty DESTDIR and checks what lands there: validators, names, icons, manual.
#
# Usage: install_test.sh CMAKE BUILD_DIR APP_ID PROGRAM VERSION BINDIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/install_checks.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
install_checked_tree "$work/root" "$@"
echo "The installed program, desktop entry, metainfo, icon set and manual pages are valid and complete."
