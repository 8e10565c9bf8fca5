# Installs the Debian packages the game needs, only those missing, without questions.
# Sourced by play.sh, test.sh, the scripts beside this one and bench/common.sh:
# `require_packages pkg...`, with the lists below. What building and testing take is
# listed once, in debian/control, and read from there; the rest is written here.
# shellcheck shell=bash disable=SC2034 # the lists are for the scripts that source this

require_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Missing Debian packages: ${missing[*]}"
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        # Without a terminal sudo cannot ask for a password, so it must not need one.
        if ! command -v sudo >/dev/null 2>&1 || { [ ! -t 0 ] && ! sudo -n true 2>/dev/null; }; then
            echo "They cannot be installed from here: this needs root, or sudo." >&2
            echo "Install them as root (apt-get install ${missing[*]}) and run this again." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing them with apt-get."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The packages a relationship field of debian/control names, one a line:
# `control_packages FIELD [build|test]`. Of alternatives the first is taken, versions and
# architectures are dropped, and ${...} substitutions skipped. For Build-Depends, `build`
# keeps what building takes and `test` what only the tests take (the <!nocheck> ones);
# debhelper-compat is left out, as only dpkg-buildpackage needs debhelper.
control_packages() {
    local control
    control="$(dirname "${BASH_SOURCE[0]}")/../debian/control"
    awk -v field="$1" -v part="${2:-}" '
        /^#/ { next }
        in_field && /^[ \t]/ { value = value $0; next }
        { in_field = 0 }
        index($0, field ":") == 1 { in_field = 1; value = substr($0, length(field) + 2) }
        END {
            n = split(value, entries, ",")
            for (i = 1; i <= n; i++) {
                entry = entries[i]
                if (entry ~ /\$\{/ || entry !~ /[a-z0-9]/) continue
                only_tests = entry ~ /<!nocheck>/
                if ((part == "build" && only_tests) || (part == "test" && !only_tests)) continue
                sub(/\|.*/, "", entry)
                gsub(/\([^)]*\)|\[[^]]*\]|<[^>]*>|:[a-z]+/, "", entry)
                gsub(/[ \t]/, "", entry)
                if (entry != "debhelper-compat") print entry
            }
        }' "$control"
}

# The lines of `control_packages FIELD [PART]...`, one call per argument ("Depends",
# "Build-Depends build"), as an array named NAME: `package_list NAME ARGS...`. A
# failure to read debian/control stops the script that sources this one.
package_list() {
    local -n list=$1
    shift
    list=()
    local arguments lines
    for arguments in "$@"; do
        # shellcheck disable=SC2086 # a field and its part are two words
        if ! lines=$(control_packages $arguments); then
            echo "setup-debian.sh: cannot read the packages of $arguments from debian/control" >&2
            return 1
        fi
        if [ -n "$lines" ]; then
            mapfile -t -O "${#list[@]}" list <<<"$lines"
        fi
    done
}

# What building and running the game takes: the compiler (build-essential, which every
# Debian build has), the build dependencies, and what the package depends on and
# recommends, such as the Japanese font and Qt's Japanese translation.
package_list BUILD_PACKAGES "Build-Depends build" Depends Recommends || return 1
BUILD_PACKAGES=(build-essential "${BUILD_PACKAGES[@]}")
# What the tests take beyond that: the build dependencies marked <!nocheck>.
package_list TEST_PACKAGES "Build-Depends test" || return 1
# An empty list would install nothing and go on to fail far from here.
if [ ${#BUILD_PACKAGES[@]} -le 1 ] || [ ${#TEST_PACKAGES[@]} -eq 0 ]; then
    echo "setup-debian.sh: debian/control names no build dependencies, or none for the tests" >&2
    return 1
fi
# What the fuzz target takes: clang with its sanitizer and libFuzzer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-14-dev libfuzzer-14-dev)
# What the benchmarks take beyond building the game: an X server, an X client
# library with the DAMAGE extension for the start-up probe, and callgrind for
# counting the start-up's instructions.
BENCH_PACKAGES=(xvfb pkg-config libxcb1-dev libxcb-damage0-dev valgrind)
# What building the Debian package in a clean root and testing it there takes
# (scripts/package.sh): the root's maker, the builder, the checker, the test runner,
# and newuidmap for their user namespaces.
PACKAGING_PACKAGES=(mmdebstrap sbuild lintian autopkgtest uidmap dpkg-dev git)
