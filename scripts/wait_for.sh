# Waiting for a program just started to be ready, for the scripts and tests that start one; sourced.
# `wait_for TENTHS PID COMMAND [ARGUMENT...]` runs the command every tenth of a second until it
# succeeds, for at most TENTHS tenths, and stops waiting as soon as process PID has ended.
# Returns 0 once the command has succeeded, 1 when it never did.
wait_for() {
    local tenths=$1 pid=$2
    shift 2
    for _ in $(seq "$tenths"); do
        if "$@"; then
            return 0
        fi
        if ! kill -0 "$pid" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    "$@"
}
