#!/usr/bin/env bash
# Makes the README's screenshot: the game's window at start-up on a virtual X screen.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup-debian.sh

require_packages "${BUILD_PACKAGES[@]}" xvfb
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release --target yorubena grab-screen

out=${1:-docs/screenshot.png}
mkdir -p "$(dirname "$out")"
source scripts/xvfb.sh
start_xvfb 1024x800

build/release/window/yorubena &
game=$!
trap 'kill "$game" 2>/dev/null || true; kill "$XVFB_PID" 2>/dev/null || true' EXIT
# The window sits at (130, 122) and measures 681 x 669 with no window manager.
build/release/tools/grab-screen "$out" 1500 130 122 681 669
echo "Saved $out"
