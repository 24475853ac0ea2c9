# shellcheck shell=bash
# Shared by the scripts that start processes of their own: waiting until one
# is ready, a server that never answers, and ending one.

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

# Starts a server that takes connections on the Unix socket $1 and never
# answers them, as a hung display or print server does, and waits until the
# socket is there; stop_silent_server ends it.
start_silent_server() {
    python3 -c 'import socket, sys, time
listener = socket.socket(socket.AF_UNIX)
listener.bind(sys.argv[1])
listener.listen(64)
time.sleep(3600)' "$1" &
    silent_pid=$!
    wait_until 100 test -S "$1"
}

stop_silent_server() {
    stop_process "${silent_pid:-}"
}
