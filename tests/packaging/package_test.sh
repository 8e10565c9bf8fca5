#!/usr/bin/env bash
# Builds the Debian package, installs it with apt, starts the installed game, then removes it all again.
#
# Usage: package_test.sh CPACK BUILD_DIR APP_ID PROGRAM VERSION
# Needs root and apt; without them it exits 77, which CTest reports as skipped.
# The machine is left as it was: the package and whatever apt pulled in for it are
# purged again, and the test refuses to run where yorubena is already installed.
set -euo pipefail
cpack=$1 build=$2 app_id=$3 program=$4 version=$5
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/install_checks.sh"
source "$here/../../scripts/xvfb.sh"

package=yorubena
# The window's caption; the gap between its two parts is an ideographic space (U+3000).
title="tovimarギャラリー"$'\xe3\x80\x80'"ヨルベナ"

skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
started=$SECONDS
step() { echo "[$((SECONDS - started)) s] $*"; }

if [ "$(id -u)" -ne 0 ]; then
    skip "installing the package needs root: run 'ctest -L package' as root"
fi
for command in apt-get dpkg dpkg-deb dpkg-query; do
    command -v "$command" >/dev/null 2>&1 || skip "no $command here: the package installs only on Debian"
done
missing=()
for entry in dpkg-shlibdeps:dpkg-dev file:file Xvfb:xvfb xwininfo:x11-utils; do
    command -v "${entry%%:*}" >/dev/null 2>&1 || missing+=("${entry#*:}")
done
[ ${#missing[@]} -eq 0 ] || fail "the package test needs the Debian packages: ${missing[*]}"
require_check_tools

status_of() { dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null || true; }
case "$(status_of "$package")" in
"" | not-installed) ;;
*) skip "$package is already installed here ($(status_of "$package")); the test would remove it." \
    "Remove it first (apt-get purge $package) to run this test." ;;
esac

# Every installed package with its version: what the machine must look like again at the end.
installed_packages() {
    dpkg-query -W -f='${db:Status-Status} ${binary:Package} ${Version}\n' | awk '$1 == "installed" { print $2, $3 }' | sort
}

work=$(mktemp -d)
# apt reads a local .deb as its unprivileged user, which must be able to enter the directory.
chmod 755 "$work"
game=""
installed=0
before="$work/before"

apt() {
    DEBIAN_FRONTEND=noninteractive apt-get -q -y -o DPkg::Lock::Timeout=120 "$@"
}
# Purges the package and every package apt installed along with it.
remove_package() {
    local pulled_in
    pulled_in=$(comm -13 <(awk '{ print $1 }' "$before") <(installed_packages | awk '{ print $1 }') |
        grep -vx "$package\(:.*\)\?" || true)
    # shellcheck disable=SC2086 # one word per package name
    apt purge "$package" $pulled_in >"$work/remove.log" 2>&1
}
stop() {
    local pid=$1
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
cleanup() {
    [ -z "$game" ] || stop "$game"
    stop_xvfb
    if [ "$installed" = 1 ]; then
        echo "Removing $package after the failure."
        remove_package || cat "$work/remove.log"
    fi
    rm -rf "$work"
}
trap cleanup EXIT

step "Building the package with cpack."
if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    fail "cpack -G DEB did not build the package"
fi
debs=("$work/out/${package}_${version}_"*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "cpack made no single ${package}_${version}_*.deb: ${debs[*]}"
deb=${debs[0]}
echo "Built $(basename "$deb")."

step "Checking what the package says and holds."
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "$package" ] || fail "the package is named '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "the package's version is '$(field Version)', not $version"
[ "$(field Section)" = games ] || fail "the package's section is '$(field Section)', not games"
depends=$(field Depends)
echo "Depends: $depends"
# The names of the packages depended on, without versions or alternatives.
depended=$(tr ',|' '\n' <<<"$depends" | awk '{ print $1 }' | sort -u)
# dpkg-shlibdeps has run if the libraries the program links are there; the Qt plugin
# for X11 is loaded at run time, so its package must be there too, however it got in.
xcb_plugin=$(dpkg-query -S '*/qt6/plugins/platforms/libqxcb.so' 2>/dev/null | head -n 1 | cut -d: -f1 || true)
[ -n "$xcb_plugin" ] || fail "no installed package holds Qt's X11 platform plugin, libqxcb.so"
for needed in fonts-ipafont-gothic libqt6widgets6 libc6 "$xcb_plugin"; do
    grep -qx "$needed" <<<"$depended" || fail "the package does not depend on $needed"
done
# The files in the package must pass the same checks as an install into a DESTDIR.
dpkg-deb -x "$deb" "$work/contents"
check_installed_tree "$work/contents" "$app_id" "$program" "$version" || fail "the package's files do not pass the install checks"
mapfile -t files < <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }')
for file in "${files[@]}"; do
    # dpkg would overwrite a file that no package owns, and the removal would then delete it.
    [ ! -e "$file" ] || skip "$file is already on this machine; installing the package would replace it."
done

step "Installing the package with apt-get."
installed_packages >"$before"
installed=1
if ! apt install --no-install-recommends "$deb" >"$work/install.log" 2>&1; then
    # The package lists may be missing or stale on a fresh machine.
    echo "apt-get install failed; updating the package lists and trying again."
    apt update >>"$work/install.log" 2>&1 || true
    if ! apt install --no-install-recommends "$deb" >>"$work/install.log" 2>&1; then
        cat "$work/install.log"
        fail "apt-get install did not install the package"
    fi
fi
[ "$(status_of "$package")" = installed ] || fail "after apt-get install, $package is '$(status_of "$package")'"
grep -E '^(Inst|Setting up) ' "$work/install.log" | sed 's/^/  /' || true
[ -x "/usr/bin/$program" ] || fail "the package installed no /usr/bin/$program"

# Runs the installed game in the background with the environment given, logging to $work/game.log.
start_game() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "/usr/bin/$program" >"$work/game.log" 2>&1 &
    game=$!
}
# Stops the game, which must still be running: a crash or an early exit fails the test.
stop_game() {
    local status=0
    if ! kill -0 "$game" 2>/dev/null; then
        wait "$game" || status=$?
        game=""
        cat "$work/game.log"
        fail "the installed game ended by itself ($1), with status $status"
    fi
    kill -TERM "$game"
    wait "$game" || status=$?
    game=""
    # 143 is 128 + SIGTERM: it was still running when it was told to stop.
    [ "$status" = 143 ] || { cat "$work/game.log"; fail "the game ended with status $status when stopped ($1)"; }
}

step "Starting /usr/bin/$program on the offscreen platform."
start_game QT_QPA_PLATFORM=offscreen
sleep 2
stop_game "offscreen"

step "Starting /usr/bin/$program on a virtual X screen."
start_xvfb 1024x800 || fail "Xvfb did not start"
display=$DISPLAY
start_game DISPLAY="$display" QT_QPA_PLATFORM=xcb
window=""
for _ in $(seq 100); do
    # A top-level window with the game's caption and the program's window class.
    window=$(DISPLAY=$display LC_ALL=C.UTF-8 xwininfo -root -tree 2>/dev/null |
        grep -F "\"$title\": (\"$program\"" | awk '{ print $1 }' | head -n 1 || true)
    [ -n "$window" ] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$window" ]; then
    DISPLAY=$display LC_ALL=C.UTF-8 xwininfo -root -tree || true
    cat "$work/game.log"
    fail "no window titled \"$title\" appeared"
fi
DISPLAY=$display xwininfo -id "$window" | grep -q 'Map State: IsViewable' ||
    fail "the window \"$title\" exists but is not shown"
echo "The window \"$title\" is shown ($window)."
sleep 1
stop_game "on X11"
stop_xvfb

step "Removing the package with apt-get."
if ! remove_package; then
    cat "$work/remove.log"
    fail "apt-get purge did not remove the package"
fi
installed=0
case "$(status_of "$package")" in
"" | not-installed) ;;
*) fail "after apt-get purge, $package is '$(status_of "$package")'" ;;
esac
for file in "${files[@]}"; do
    [ ! -e "$file" ] || fail "$file is still there after the package was removed"
done
if ! diff <(cat "$before") <(installed_packages) >"$work/changes"; then
    cat "$work/changes"
    fail "the installed packages differ from before the test"
fi
step "The package built, installed, started and went away again, leaving the packages as they were."
