#!/usr/bin/env bash
# Builds the game logic's fuzz target with clang, replays the seed corpus, then fuzzes for a while.
# Usage: scripts/fuzz.sh [seconds]   (60 by default; scripts/fuzz.sh 3600 for the long run)
# The build goes to build/fuzz, or to $YORUBENA_FUZZ_BUILD. Fails on any crash.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup-debian.sh

seconds=${1:-60}
if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
    echo "usage: scripts/fuzz.sh [seconds]" >&2
    exit 2
fi

# The fuzz target is the only part of the game built with clang: libFuzzer comes with it.
require_packages cmake ninja-build "${FUZZ_PACKAGES[@]}"
build=${YORUBENA_FUZZ_BUILD:-build/fuzz}
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
cmake --build "$build" --target game_fuzzer
fuzzer="$build/game_fuzzer"

# Every seed once, as a regression test: the games the corpus holds must still pass.
"$fuzzer" fuzz/corpus/*

# New inputs go to a scratch corpus, so that fuzzing never writes into the repository;
# a crashing input is kept in the build directory.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
artifacts="$build/artifacts"
mkdir -p "$artifacts"
# Inputs of 512 bytes hold a few hundred events, enough for many whole games.
"$fuzzer" -max_total_time="$seconds" -max_len=512 -timeout=60 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$scratch" fuzz/corpus
echo "fuzz: no invariant broke in $seconds s of fuzzing"
