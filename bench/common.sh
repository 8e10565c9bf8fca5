# Shared by the benchmark scripts: installs what is missing and builds the named targets, Release.
# Sourced from the repository's top directory: `bench_build target...`.

source scripts/setup-debian.sh

# Where the benchmarks are built: the bench preset's folder, unless BENCH_BUILD_DIR moves it.
BENCH_BUILD=${BENCH_BUILD_DIR:-build/bench}

bench_build() {
    require_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
    echo "Building $* (Release, in $BENCH_BUILD)..."
    local log
    log=$(mktemp)
    if ! { cmake --preset bench -B "$BENCH_BUILD" &&
        cmake --build "$BENCH_BUILD" --target "$@"; } >"$log" 2>&1; then
        cat "$log"
        rm -f "$log"
        echo "The benchmarks did not build." >&2
        return 1
    fi
    rm -f "$log"
    echo
}
