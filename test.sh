#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup-debian.sh

# Build-Depends of debian/control, the tests' (<!nocheck>) included: setup-debian.sh reads them there.
require_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
# The test workflow configures build/test, builds it and runs the suite, as many tests at once as there are cores.
CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)} cmake --workflow --preset test
