#!/usr/bin/env bash
# Makes the README's screenshot: the game's window at start-up on a virtual X screen.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup-debian.sh
source scripts/xvfb.sh

require_packages "${BUILD_PACKAGES[@]}" xvfb
cmake --preset release
cmake --build --preset release --target yorubena
# The grabber is a project of its own beside this script, built apart from the game.
grabber=build/grab-screen
cmake -S scripts/grab_screen -B "$grabber" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$grabber"

out=${1:-docs/screenshot.png}
mkdir -p "$(dirname "$out")"
game=""
trap '[ -z "$game" ] || kill "$game" 2>/dev/null || true; stop_xvfb' EXIT
start_xvfb 1024x800

build/release/window/yorubena &
game=$!
# The window sits at (130, 122) and measures 681 x 669 with no window manager.
"$grabber/grab-screen" "$out" 1500 130 122 681 669
echo "Saved $out"
