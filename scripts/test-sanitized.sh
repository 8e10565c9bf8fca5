#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs the whole suite again; any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup-debian.sh

require_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
# The sanitize preset holds the sanitizers' options, which make every report fail its
# test, and leaves out the soak, which the plain build runs.
CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)} cmake --workflow --preset sanitize
