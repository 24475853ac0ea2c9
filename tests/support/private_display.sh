# shellcheck shell=bash
# Shared by the scripts that run the built program on an X server of their
# own. What a start function hands on is a global that its comment names:
# work (begin_on_private_display), DISPLAY (start_private_display) and window
# (launch_program); the ids of the processes they start stay here, for
# stop_private_display. Every other function answers on standard output or
# by its exit status.
source "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

# For a script that runs the program on a private display: makes a working
# folder, work, that goes with everything started here when the script exits.
# A script with more to end makes its own folder and EXIT trap, and calls
# stop_private_display from it.
begin_on_private_display() {
    work=$(mktemp -d)
    trap end_private_display EXIT
}

# Starts Xvfb on a free display (it writes the number it took to fd 3) and
# exports DISPLAY. $1: a working folder, $2: Xvfb's log, $3: the screen,
# 1280x800x24 unless given. An X server resets when its last client goes,
# and refuses connections meanwhile; on a private one with no window manager
# the scripts' own short-lived clients would reset it under a program that
# is connecting, so it never resets.
start_private_display() {
    Xvfb -displayfd 3 -screen 0 "${3:-1280x800x24}" -nolisten tcp -noreset 3>"$1/display" 2>"$2" &
    xvfb_pid=$!
    wait_until 100 test -s "$1/display" || return 1
    DISPLAY=":$(cat "$1/display")"
    export DISPLAY
    unset QT_QPA_PLATFORM
}

# Starts openbox, logging to $1; fails when it has not set up the work area
# within 10 s.
start_window_manager() {
    openbox --sm-disable >"$1" 2>&1 &
    manager_pid=$!
    # The work area is among the last things it sets up.
    wait_until 100 work_area_set
}
work_area_set() { xprop -root _NET_WORKAREA 2>/dev/null | grep -q '='; }

# Starts the program $1 with the arguments that follow, and sets window once
# its window has painted.
launch_program() {
    "$@" 2>"$work/program.log" &
    program_pid=$!
    window=$(program_window) || fail "no window appeared: $(cat "$work/program.log")"
    wait_until 100 window_painted "$window" "$work/window.png" || fail "the window never painted"
}

# The id of the program's window once it shows, or failure after 20 s.
program_window() {
    wait_until 200 visible_window --class inscribed-angle
}

# The id of the first shown window that xdotool's search with the arguments
# given finds, or failure. A search fails when a window goes while it walks
# the tree of windows (the window manager's frame of a program that has just
# ended, or the prompt closing), so callers ask again rather than wait in one
# search.
visible_window() {
    local found
    found=$(xdotool search --onlyvisible "$@" 2>/dev/null) || return 1
    echo "${found%%$'\n'*}"
}

# True once the window $1 has painted: its client area shows the panel colour
# at its corner. $2: a file to keep the window's picture in.
window_painted() {
    import -window "$1" "$2" 2>/dev/null &&
        [[ $(convert "$2" -format '%[hex:p{2,2}]' info: | cut -c1-6) == C0FFC0 ]]
}

# The client area of window $1 on the screen: left top width height.
client_area() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}

# The program ends by itself within 5 s, with exit code 0; $1 says after what.
expect_program_ends() {
    wait_until 50 program_ended || fail "the program did not end after $1"
    expect_exit_code_0 "$1"
}
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

# Collects the program, which has ended, and fails unless its exit code is 0;
# $1 says after what.
expect_exit_code_0() {
    local status=0
    wait "$program_pid" || status=$?
    program_pid=
    [[ $status == 0 ]] || fail "the program ended with exit code $status after $1"
}

# Ends what the functions above started and waits until it has gone.
stop_private_display() {
    stop_process "${manager_pid:-}"
    stop_process "${program_pid:-}"
    stop_process "${xvfb_pid:-}"
}

end_private_display() {
    stop_private_display
    rm -rf "$work"
}

# Ends the script with the message $*. A script that takes shots of the
# screen ($work/shot.png) sets failure_shot to the file that keeps the last.
fail() {
    echo "FAIL: $*" >&2
    [[ -n ${failure_shot:-} && -f $work/shot.png ]] && cp "$work/shot.png" "$failure_shot" &&
        echo "screenshot kept in $failure_shot" >&2
    exit 1
}
