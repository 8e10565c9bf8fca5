#!/usr/bin/env bash
# Installs the game into an empty DESTDIR and checks what lands there: validators, names, icons.
#
# Usage: install_test.sh CMAKE BUILD_DIR APP_ID PROGRAM VERSION
set -euo pipefail
cmake=$1 build=$2 app_id=$3 program=$4 version=$5
source "$(dirname "${BASH_SOURCE[0]}")/install_checks.sh"
require_check_tools

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

install_into "$cmake" "$build" "$work/root"
if ! check_installed_tree "$work/root" "$app_id" "$program" "$version"; then
    echo "The installed tree held:"
    (cd "$work/root" && find . -type f | sort)
    exit 1
fi
echo "The installed desktop entry, metainfo and icon set are valid and complete."
