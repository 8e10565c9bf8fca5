#!/usr/bin/env bash
# The package lists that scripts/setup-debian.sh reads from debian/control hold what dpkg reads there.
#
# Usage: package_lists_test.sh SOURCE_DIR
# dpkg-checkbuilddeps, given a package database with nothing installed, names every build
# dependency as unmet, with and without the nocheck profile: the lists must agree with it.
set -euo pipefail
source="$1"
source "$source/scripts/setup-debian.sh"

if ! command -v dpkg-checkbuilddeps >/dev/null 2>&1; then
    echo "FAIL: this test needs dpkg-checkbuilddeps (Debian package dpkg-dev)" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/admin/updates"
touch "$work/admin/status"

# The unmet build dependencies as dpkg reads them, one package a line: the first of
# alternatives, without versions, less debhelper-compat (left to dpkg-buildpackage).
unmet() {
    local said
    said=$(cd "$source" && { dpkg-checkbuilddeps --admindir="$work/admin" "$@" 2>&1 || true; })
    [[ "$said" == *"Unmet build dependencies: "* ]] || {
        echo "FAIL: dpkg-checkbuilddeps said: $said" >&2
        return 1
    }
    # shellcheck disable=SC2001 # the versions' parentheses are dropped with their contents
    sed -e 's/.*Unmet build dependencies: //' -e 's/([^)]*)//g' -e 's/ *| */|/g' <<<"$said" |
        tr ' ' '\n' | sed -e 's/|.*//' -e 's/:native$//' | grep -v -e '^$' -e '^debhelper-compat$' | sort -u
}

failures=0
# list name | the list as setup-debian.sh has it | dpkg-checkbuilddeps's options
compare() {
    local name=$1 ours=$2
    shift 2
    local dpkgs
    dpkgs=$(unmet "$@")
    if [ "$(sort -u <<<"$ours")" != "$dpkgs" ]; then
        echo "FAIL: $name differs from what dpkg reads in debian/control:"
        diff <(sort -u <<<"$ours") <(cat <<<"$dpkgs") | sed 's/^/  /'
        failures=$((failures + 1))
    else
        echo "ok: $name: $(tr '\n' ' ' <<<"$dpkgs")"
    fi
}

build_and_test=$(printf '%s\n' build-essential "$(control_packages Build-Depends build)" \
    "$(control_packages Build-Depends test)")
compare "the build dependencies with the tests'" "$build_and_test"
compare "the build dependencies without the tests' (nocheck)" \
    "$(printf '%s\n' build-essential "$(control_packages Build-Depends build)")" -P nocheck

# The lists the scripts install: building and running, and the tests beyond that.
for package in $(unmet -P nocheck) $(control_packages Depends) $(control_packages Recommends); do
    printf '%s\n' "${BUILD_PACKAGES[@]}" | grep -qx "$package" || {
        echo "FAIL: BUILD_PACKAGES lacks $package"
        failures=$((failures + 1))
    }
done
for package in "${TEST_PACKAGES[@]}"; do
    if unmet -P nocheck | grep -qx "$package"; then
        echo "FAIL: TEST_PACKAGES holds $package, which building takes too"
        failures=$((failures + 1))
    fi
    unmet | grep -qx "$package" || {
        echo "FAIL: TEST_PACKAGES holds $package, which debian/control does not name"
        failures=$((failures + 1))
    }
done
# Where debian/control cannot be read, or names nothing to install, sourcing the set-up
# stops the script that sources it, and says why.
broken_control() {
    local case=$1 control=$2
    local tree="$work/$case"
    mkdir -p "$tree/scripts" "$tree/debian"
    cp "$source/scripts/setup-debian.sh" "$tree/scripts/"
    if [ -n "$control" ]; then
        printf '%b' "$control" >"$tree/debian/control"
    fi
    local said
    if said=$(bash -c 'set -euo pipefail; source "$1"; echo "went on"' - "$tree/scripts/setup-debian.sh" 2>&1); then
        echo "FAIL: with $case, sourcing setup-debian.sh went on: $said"
        failures=$((failures + 1))
    elif [[ "$said" != *"setup-debian.sh: "* || "$said" == *"went on"* ]]; then
        echo "FAIL: with $case, setup-debian.sh stopped without saying why: $said"
        failures=$((failures + 1))
    else
        echo "ok: with $case, setup-debian.sh stops: ${said##*$'\n'}"
    fi
}
broken_control "no debian/control" ""
broken_control "no build dependencies" 'Source: x\nBuild-Depends: debhelper-compat (= 13)\n'
broken_control "no test dependencies" 'Source: x\nBuild-Depends: debhelper-compat (= 13), cmake\n'

[ "$failures" -eq 0 ]
