#!/usr/bin/env bash
# Builds the Debian source and binary packages in a clean Debian 12 root, checks them
# with lintian and runs their autopkgtest suite in a throwaway root.
#
# Usage: scripts/package.sh
# Installs the packaging tools it lacks (with sudo when not run as root). What it keeps
# goes to build/package/: the packages and the logs. The two roots and every tool's
# temporary files go to a folder of the run's own in /var/tmp, which the roots' users can
# reach from any checkout, a private home folder's too, and which is removed at the end;
# nothing may be left in the machine's /tmp. The machine's own package set is never built
# against nor changed: sbuild and autopkgtest each unpack a root of their own in a user
# namespace and throw it away after.
set -euo pipefail
cd "$(dirname "$0")/.."
here=$PWD
source scripts/setup-debian.sh
source scripts/package-folders.sh

out=build/package
suite=bookworm
started=$SECONDS
step_started=$SECONDS
step_name=""
# Says how long the step before took, then names the next one (none at the end).
step() {
    [ -z "$step_name" ] || echo "[package] ... $((SECONDS - step_started)) s"
    step_name=${1:-}
    step_started=$SECONDS
    [ -z "$step_name" ] || echo "[package] $step_name"
}
fail() {
    echo "package: $*" >&2
    exit 1
}
# Runs a command with its output in a log under $out; shows the end of the log if it fails.
logged() {
    local log="$out/$1.log"
    shift
    if ! "$@" >"$log" 2>&1; then
        tail -n 80 "$log" >&2
        fail "$1 failed; its whole log is $log"
    fi
}

# Root runs the rest in a private mount namespace, where /tmp is a folder of the build's
# own: whatever a tool writes there in spite of TMPDIR is found at the end, and none of
# it lands in the machine's /tmp, which root's other processes share.
# sbuild's and autopkgtest's unshare modes map the root's users onto the caller's
# subordinate ids, which they read from /etc/subuid and /etc/subgid. A user account
# normally has a range there; root normally has none. Root needs no permission to map
# ids, so where it has none the range is given in that namespace too: a file of one
# line is mounted over each of the two files for this script's own processes, and the
# machine's files stay as they are. A user without a range is told how to add one.
private_mounts=""
if [ "${1:-}" = --in-private-mounts ]; then
    private_mounts=yes
    if [ -n "$2" ]; then
        mount --bind "$2/subuid" /etc/subuid
        mount --bind "$2/subgid" /etc/subgid
    fi
    shift 2
elif [ "$(id -u)" -eq 0 ]; then
    require_packages "${PACKAGING_PACKAGES[@]}"
    ids=""
    if ! grep -qs '^root:' /etc/subuid; then
        # A range past every range given to anyone, so that no user's files are mapped.
        first=$(cat /etc/subuid /etc/subgid 2>/dev/null |
            awk -F: 'BEGIN { end = 100000 } NF == 3 && $2 + $3 > end { end = $2 + $3 } END { print end }')
        ids=$(mktemp -d)
        trap 'rm -rf "$ids"' EXIT
        echo "root:$first:65536" >"$ids/subuid"
        cp "$ids/subuid" "$ids/subgid"
    fi
    status=0
    unshare --mount --propagation private -- "$0" --in-private-mounts "$ids" || status=$?
    exit "$status"
else
    user=$(id -un)
    if ! grep -qs "^$user:" /etc/subuid || ! grep -qs "^$user:" /etc/subgid; then
        echo "package: $user has no subordinate ids in /etc/subuid and /etc/subgid, which the" >&2
        echo "unshare modes of sbuild and autopkgtest map the build root's users onto. Add a range" >&2
        echo "once, e.g.: sudo usermod --add-subuids 100000-165535 --add-subgids 100000-165535 $user" >&2
        exit 1
    fi
fi
require_packages "${PACKAGING_PACKAGES[@]}"
# From here on nothing is asked: a tool that waited for an answer would wait for no one.
exec </dev/null
if ! git rev-parse --show-toplevel >/dev/null 2>&1; then
    fail "run this from a clone of the repository: the source package is made from git's files"
fi

version=$(dpkg-parsechangelog -S Version)
package=$(dpkg-parsechangelog -S Source)
distribution=$(dpkg-parsechangelog -S Distribution)
arch=$(dpkg --print-architecture)

# Whatever a run before left is made again: nothing is reused.
rm -rf "$out"
mkdir -p "$out/source" "$out/result" "$out/autopkgtest"

# The roots are made, unpacked and thrown away in a folder of this run's in /var/tmp, which
# every user may enter, so that the roots' users reach them wherever the checkout lies.
# The ids they are mapped onto are the ones sbuild reads; where they cannot reach the
# folder, the run stops here and says which folder bars them, before any tool fails
# further on with a message of its own.
run=$(run_folder_for_roots "$PACKAGE_ROOTS_BASE" /etc/subuid /etc/subgid "$(id -un)" "$(id -u)") || exit 1
trap 'run_folder_remove "$run"' EXIT
trap 'exit 1' HUP INT TERM

# Every tool keeps its temporary files in the run's folder. lintian leaves databases
# behind wherever TMPDIR points; autopkgtest unpacks its root in TMPDIR; sbuild unpacks
# its root where its configuration says, by default in /tmp whatever TMPDIR says, and is
# given this configuration in place of the user's.
export TMPDIR="$run/tmp"
export SBUILD_CONFIG="$here/$out/sbuild.conf"
# shellcheck disable=SC2016 # Perl, which reads TMPDIR itself
printf '%s\n' '$unshare_tmpdir_template = "$ENV{TMPDIR}/tmp.sbuild.XXXXXXXXXX";' '1;' >"$SBUILD_CONFIG"

# The entries of /tmp that count as this run's: where /tmp is a folder of the build's own
# (root's private namespace) all of them; elsewhere those of this user's. A checkout that
# lies in /tmp itself would be hidden by that folder, so there /tmp stays the machine's.
private_tmp=""
if [ -n "$private_mounts" ]; then
    case "$(realpath "$here")/" in
    /tmp/*) ;;
    *) private_tmp=yes ;;
    esac
fi
if [ -n "$private_tmp" ]; then
    mkdir -p "$out/private-tmp"
    chmod 1777 "$out/private-tmp"
    mount --bind "$out/private-tmp" /tmp
fi
tmp_entries() {
    if [ -n "$private_tmp" ]; then
        find /tmp -mindepth 1 -maxdepth 1 -printf '%f\n' | sort
    else
        find /tmp -mindepth 1 -maxdepth 1 -user "$(id -u)" -printf '%f\n' | sort
    fi
}
tmp_before=$(tmp_entries)

step "Making the clean $suite roots with mmdebstrap, one to build in and one to test in:"
# The build root is what Debian's build machines start from (the buildd variant: the
# essential packages and build-essential); the test root has only apt, and apt-utils,
# which autopkgtest uses to offer the packages under test to apt.
logged mmdebstrap-build mmdebstrap --variant=buildd "$suite" "$run/$suite-build.tar" &
build_root=$!
logged mmdebstrap-test mmdebstrap --variant=apt --include=apt-utils "$suite" "$run/$suite-test.tar" &
test_root=$!
wait "$build_root" || exit 1
wait "$test_root" || exit 1

step "Copying the files git tracks, as they are in the work tree, to the source tree:"
tree="$out/source/$package-$version"
mkdir -p "$tree"
git ls-files -z --cached | while IFS= read -r -d '' file; do
    # A file deleted in the work tree but not yet in git's index is left out.
    if [ -e "$file" ]; then
        printf '%s\0' "$file"
    fi
done | tar --null --files-from=- --create | tar --extract --directory "$tree"

step "Building the source and binary packages with sbuild in the build root (unshare mode):"
# The tests of the build (dh_auto_test) run in the root as well, without a network.
DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}"
export DEB_BUILD_OPTIONS
(
    cd "$tree"
    # The distribution is the changelog's, which the .changes must name too.
    sbuild --chroot-mode=unshare --chroot="$run/$suite-build.tar" --dist="$distribution" \
        --source --no-clean-source --no-run-lintian --no-run-piuparts --no-run-autopkgtest \
        --build-dir="$here/$out/result" >"$here/$out/sbuild.log" 2>&1
) || {
    tail -n 120 "$out/sbuild.log" >&2
    fail "sbuild did not build the packages; its whole log is $out/sbuild.log"
}
changes="$out/result/${package}_${version}_$arch.changes"
dsc="$out/result/${package}_$version.dsc"
debs=("$out/result/${package}_${version}_$arch.deb")
for file in "$changes" "$dsc" "${debs[@]}"; do
    [ -f "$file" ] || fail "sbuild made no $file"
done
# The build's own tests as CTest summed them up, and sbuild's verdict.
build_log="$out/result/${package}_${version}_$arch.build"
grep -a -E '^([0-9]+% tests passed|Status: |Build-Time: )' "$build_log" || true

step "Checking the .dsc, the .changes and the .deb with lintian --pedantic:"
# No error, warning or info may stand without an override that says why; pedantic tags
# are shown too.
if ! lintian --pedantic --display-info --show-overrides --fail-on error,warning,info \
    "$changes" "$dsc" "${debs[@]}" | tee "$out/lintian.log"; then
    fail "lintian found problems (above; also in $out/lintian.log)"
fi
echo "lintian: no error, warning or info without an override."

step "Running the autopkgtest suite on the built package in the test root (unshare):"
status=0
autopkgtest --apt-upgrade --output-dir "$out/autopkgtest" --summary-file "$out/autopkgtest-summary" \
    "$dsc" "${debs[@]}" -- unshare --release "$suite" --tarball "$run/$suite-test.tar" \
    >"$out/autopkgtest.log" 2>&1 || status=$?
cat "$out/autopkgtest-summary" 2>/dev/null || true
if [ "$status" -ne 0 ]; then
    tail -n 80 "$out/autopkgtest.log" >&2
    fail "autopkgtest failed (status $status); its whole log is $out/autopkgtest.log"
fi

step "Removing the roots and the tools' temporary files with the run's folder:"
run_folder_remove "$run" || exit 1
echo "Removed $run."

step "Checking that the tools left nothing in /tmp:"
left=$(comm -13 <(printf '%s\n' "$tmp_before") <(tmp_entries))
if [ -n "$left" ]; then
    fail "left in /tmp, where no tool's temporary files belong: $(tr '\n' ' ' <<<"$left")"
fi
echo "/tmp holds nothing new of this run's."

step
echo "package: built, lintian-clean and tested in $((SECONDS - started)) s: $changes"
echo "Install it with: sudo apt-get install ./${debs[0]}"
