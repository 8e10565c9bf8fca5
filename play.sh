#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup-debian.sh

# The build dependencies and the package's Depends and Recommends, read from debian/control.
require_packages "${BUILD_PACKAGES[@]}"
cmake --preset release
cmake --build --preset release --target yorubena
exec build/release/window/yorubena
