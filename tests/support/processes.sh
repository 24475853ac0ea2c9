# shellcheck shell=bash
# Shared by the scripts that start processes of their own: waiting until one
# is ready, and ending one.

# Runs the command until it succeeds, every tenth of a second, at most $1
# times; fails when it never does.
wait_until() {
    local tries=$1 i
    shift
    for ((i = 0; i < tries; ++i)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Ends the process $1, when there is one, and waits until it has gone.
stop_process() {
    [[ -n $1 ]] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
