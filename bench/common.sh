# Shared by the benchmark scripts: installs what is missing and builds the named targets, Release.
# Sourced from the repository's top directory: `bench_build target...`.

source scripts/setup-debian.sh

# What the benchmarks take beyond building the game: an X server, and an X client
# library with the DAMAGE extension for the start-up probe.
if ! declare -p BENCH_PACKAGES >/dev/null 2>&1; then
    BENCH_PACKAGES=(xvfb pkg-config libxcb1-dev libxcb-damage0-dev)
fi

# Where the benchmarks are built; BENCH_BUILD_DIR moves it.
BENCH_BUILD=${BENCH_BUILD_DIR:-build/bench}

bench_build() {
    require_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
    echo "Building $* (Release, in $BENCH_BUILD)..."
    local log
    log=$(mktemp)
    if ! { cmake -S . -B "$BENCH_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF &&
        cmake --build "$BENCH_BUILD" --target "$@"; } >"$log" 2>&1; then
        cat "$log"
        rm -f "$log"
        echo "The benchmarks did not build." >&2
        return 1
    fi
    rm -f "$log"
    echo
}
