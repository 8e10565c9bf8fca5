#!/usr/bin/env bash
# Runs each test of a GoogleTest program in a process of its own, one after the other.
#
# Usage: each_test_apart.sh PROGRAM [ARGUMENT...]
# Qt's Wayland platform in Qt 6.4 can trip over its own threads as a window goes and the next
# comes in one process (libwayland's "proxy->refcount > 0" assertion, now and then on a busy
# machine): a window a process keeps each test apart from that. Exits 0 when every test
# passed, else 1; with 77 (skipped) when the program lists no tests.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 PROGRAM [ARGUMENT...]" >&2; exit 2; }

# The listing names a suite at the start of a line, its tests indented under it, each maybe
# followed by "# GetParam() = ...".
tests=()
suite=""
while IFS= read -r line; do
    if [[ "$line" == "  "* ]]; then
        name=${line#  }
        tests+=("$suite${name%%  #*}")
    else
        suite=${line%%  #*}
    fi
done < <("$@" --gtest_list_tests)
if [ ${#tests[@]} -eq 0 ]; then
    echo "SKIP: $1 lists no tests"
    exit 77
fi

failed=0
for test in "${tests[@]}"; do
    status=0
    "$@" --gtest_filter="$test" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "FAIL: $test (status $status)" >&2
        failed=1
    fi
done
exit "$failed"
