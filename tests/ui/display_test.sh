#!/usr/bin/env bash
# Starts the built program on displays a classroom PC really has: a live X
# server reached by another name, a Wayland compositor with no X server at
# all, and displays that cannot work (a socket a crashed server left behind,
# a TCP display nobody listens on, a malformed name, a platform that does not
# exist, a Wayland display without a compositor, a stopped X server and a
# Wayland socket that never answers), and a Wayland connection handed over by
# the compositor that started the program. Each broken one must end in the
# program's own one-line message and exit code 1, never in Qt's abort, and
# within its time limit, never in a silent wait.
set -euo pipefail
source "$(dirname "$0")/../support/private_display.sh"

program=$1
work=$(mktemp -d)
crashed=
weston_pid=
stopped_pid=
cleanup() {
    stop_private_display
    # A stopped server ends only once it runs again.
    [[ -z $stopped_pid ]] || kill -CONT "$stopped_pid" 2>/dev/null || true
    stop_process "$stopped_pid"
    stop_silent_server
    # The process group: the compositor and the helper clients it started.
    [[ -z $weston_pid ]] || kill -- "-$weston_pid" 2>/dev/null || true
    [[ -z $crashed ]] || rm -f "/tmp/.X11-unix/X$crashed" "/tmp/.X$crashed-lock"
    rm -rf "$work"
}
trap cleanup EXIT

start_private_display "$work" "$work/xvfb.log" || fail "Xvfb did not start"
live=${DISPLAY#:}
# A server that dies by SIGKILL leaves its socket and lock file behind. It
# takes a number far above those that servers started with -displayfd choose
# (the lowest free one), so that none of them takes over the stale socket
# while the test uses it.
for number in $(seq 600 699); do
    [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]] && continue
    Xvfb ":$number" -nolisten tcp 2>/dev/null &
    dead_pid=$!
    if wait_until 100 test -S "/tmp/.X11-unix/X$number"; then
        crashed=$number
        break
    fi
    kill "$dead_pid" 2>/dev/null || true
done
[[ -n $crashed ]] || fail "no server could be started to crash"
kill -9 "$dead_pid"
wait "$dead_pid" 2>/dev/null || true
[[ -S /tmp/.X11-unix/X$crashed ]] || fail "the crashed server left no socket"

unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE QT_QPA_PLATFORM

# Runs the program with the given environment; it must end with exit code 1
# and one line of its own, at once or when its display has not answered in
# time (the program waits 5 s).
expect_refusal() {
    local what=$1 status=0 started
    shift
    started=$(date +%s.%N)
    env "$@" timeout 20 "$program" >"$work/out" 2>"$work/err" || status=$?
    [[ $status == 1 ]] || fail "$what: exit code $status, not 1: $(head -c 600 "$work/err")"
    [[ $(wc -l <"$work/err") == 1 && ! -s $work/out ]] ||
        fail "$what: not one line: $(head -c 600 "$work/err")"
    grep -q '^inscribed-angle: no display to open the window on (.*)' "$work/err" ||
        fail "$what: not the program's own message: $(cat "$work/err")"
    # Most who see it installed the program and have no source tree to build in.
    ! grep -q 'make' "$work/err" || fail "$what: sends the user to the build: $(cat "$work/err")"
    echo "refused as it should, $what, after $(awk -v s="$started" -v e="$(date +%s.%N)" \
        'BEGIN { printf "%.1f", e - s }') s: $(cat "$work/err")"
}

expect_refusal "no display at all" DISPLAY=
expect_refusal "stale socket of a crashed server" DISPLAY=":$crashed"
expect_refusal "unix:N of the crashed server" DISPLAY="unix:$crashed"
expect_refusal "localhost:N, no server on TCP" DISPLAY="localhost:$live"
expect_refusal "malformed display name" DISPLAY=":abc"
expect_refusal "a platform that does not exist" DISPLAY=":$live" QT_QPA_PLATFORM=bogus
expect_refusal "a Wayland display without a compositor" \
    XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=nobody-here XDG_SESSION_TYPE=wayland

# Servers that take the connection and never answer, as a hung one does: an
# X server stopped with SIGSTOP, and a Wayland socket that is listened on
# and never read.
Xvfb -displayfd 3 -nolisten tcp 3>"$work/stopped" 2>/dev/null &
stopped_pid=$!
wait_until 100 test -s "$work/stopped" || fail "the X server to stop did not start"
kill -STOP "$stopped_pid"
expect_refusal "a stopped X server" DISPLAY=":$(cat "$work/stopped")"
start_silent_server "$work/silent" || fail "the silent Wayland socket did not open"
expect_refusal "a Wayland socket that never answers" \
    XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=silent XDG_SESSION_TYPE=wayland

# unix:N names the live server by its socket: the window opens.
DISPLAY="unix:$live" "$program" 2>"$work/unix.log" &
unix_pid=$!
DISPLAY=":$live" program_window >/dev/null || fail "no window on unix:$live: $(cat "$work/unix.log")"
kill "$unix_pid"
wait "$unix_pid" 2>/dev/null || true

# A pure Wayland session: a compositor of its own, no X server.
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" setsid weston --backend=headless-backend.so \
    --socket=classroom --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
wait_until 100 test -S "$work/runtime/classroom" ||
    fail "weston did not start: $(tail -n 5 "$work/weston.log")"
XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=classroom XDG_SESSION_TYPE=wayland \
    WAYLAND_DEBUG=client "$program" >/dev/null 2>"$work/wayland.log" &
wayland_pid=$!
caption='円周角の定理　　 by r.Tammis'
# The checks below tell a program that ended from one that never titled its window.
wait_until 100 grep -aqF "set_title(\"$caption\")" "$work/wayland.log" || true
kill -0 "$wayland_pid" 2>/dev/null || fail "the program ended on Wayland: $(grep -av '^\[' "$work/wayland.log" | tail -n 3)"
grep -aqF "set_title(\"$caption\")" "$work/wayland.log" || fail "no window titled on Wayland"
kill "$wayland_pid"
wait "$wayland_pid" 2>/dev/null || true

# A compositor that starts a program hands it a connection in WAYLAND_SOCKET,
# which can be taken once: the window must still open on it.
XDG_RUNTIME_DIR="$work/runtime" XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=client python3 -c '
import os, socket, sys
connection = socket.socket(socket.AF_UNIX)
connection.connect(sys.argv[1])
os.set_inheritable(connection.fileno(), True)
os.environ["WAYLAND_SOCKET"] = str(connection.fileno())
os.execv(sys.argv[2], [sys.argv[2]])' "$work/runtime/classroom" "$program" \
    >/dev/null 2>"$work/handed.log" &
handed_pid=$!
wait_until 100 grep -aqF "set_title(\"$caption\")" "$work/handed.log" || true
kill -0 "$handed_pid" 2>/dev/null ||
    fail "the program ended on a handed Wayland connection: $(grep -av '^\[' "$work/handed.log" | tail -n 3)"
grep -aqF "set_title(\"$caption\")" "$work/handed.log" || fail "no window titled on a handed connection"
kill "$handed_pid"
wait "$handed_pid" 2>/dev/null || true
echo "display test passed"
