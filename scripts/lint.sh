#!/usr/bin/env bash
# Checks the formatting of every source file and runs clang-tidy over the game and the window.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup-debian.sh

require_packages "${BUILD_PACKAGES[@]}" clang-format clang-tidy git
# clang-tidy reads the compile commands of the test build, the one that builds every source.
build=build/test
if [ ! -f "$build/compile_commands.json" ]; then
    cmake --preset test
fi
# The window's sources include the moc output, so it must exist before clang-tidy reads them.
cmake --build --preset test --target window_widgets_autogen game_window_autogen window_platform_autogen

git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! git ls-files 'game/*.cpp' 'window/*.cpp' |
    xargs -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet >"$report" 2>&1; then
    cat "$report"
    echo "lint: clang-tidy found problems" >&2
    exit 1
fi
echo "lint: formatting and clang-tidy clean"
