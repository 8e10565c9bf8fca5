#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs the whole suite again; any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup-debian.sh

require_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake -S . -B build/sanitized -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYORUBENA_SANITIZE=ON
cmake --build build/sanitized
# Every report aborts the test that made it; leaks are reported at exit.
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The soak's million events run in the plain build, where the Debian package is also
# built and installed once; sanitized they would take an hour and package the same again.
ctest --test-dir build/sanitized --output-on-failure --timeout 900 -j "$(nproc)" \
    --label-exclude 'soak|package'
