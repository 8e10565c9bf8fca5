# Installs the Debian packages the game needs, only those missing, without questions.
# Sourced by play.sh, test.sh, the scripts beside this one and bench/common.sh:
# `require_packages pkg...`, with the lists below; they are written here and nowhere else.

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

# What building and running the game takes; Qt's own texts in Japanese come with
# qt6-translations-l10n.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libcanberra-dev fonts-ipafont-gothic
    qt6-translations-l10n)
# What the tests take beyond that: GoogleTest, the validators of the desktop entry
# and the metainfo, what the package test builds (CPack reads the binary with
# `file` for shlibdeps), installs and looks for, a session bus with AT-SPI's
# accessibility bus for the screen-reader test, the locale sources from which the
# number tests make a German locale, a Latin font alone for the missing-Japanese-font
# test, and a headless Wayland compositor with Qt's plugin for it.
TEST_PACKAGES=(libgtest-dev desktop-file-utils appstream dpkg-dev file xvfb x11-utils dbus-daemon
    at-spi2-core locales fonts-dejavu-core weston qt6-wayland)
# What the fuzz target takes: clang with its sanitizer and libFuzzer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-14-dev libfuzzer-14-dev)
# What the benchmarks take beyond building the game: an X server, an X client
# library with the DAMAGE extension for the start-up probe, and callgrind for
# counting the start-up's instructions.
BENCH_PACKAGES=(xvfb pkg-config libxcb1-dev libxcb-damage0-dev valgrind)
