# Shared by the scripts that run the built program on an X server of their
# own: source it, then call start_private_display and program_window.

# Starts Xvfb on a free display (it writes the number it took to fd 3),
# sets xvfb_pid and exports DISPLAY. $1: a working folder, $2: Xvfb's log,
# $3: the screen, 1280x800x24 unless given.
start_private_display() {
    Xvfb -displayfd 3 -screen 0 "${3:-1280x800x24}" -nolisten tcp 3>"$1/display" 2>"$2" &
    xvfb_pid=$!
    wait_until 100 test -s "$1/display" || return 1
    export DISPLAY=":$(cat "$1/display")"
    unset QT_QPA_PLATFORM
}

# The id of the program's window once it shows, or failure after 20 s.
program_window() {
    # awk reads every match: head would leave xdotool writing into a closed
    # pipe when two windows match, and the pipeline would fail.
    timeout 20 xdotool search --sync --onlyvisible --class inscribed-angle |
        awk 'NR == 1 { print; found = 1 } END { exit !found }'
}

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

# True once the window $1 has painted: its client area shows the panel colour
# at its corner. $2: a file to keep the window's picture in.
window_painted() {
    import -window "$1" "$2" 2>/dev/null &&
        [[ $(convert "$2" -format '%[hex:p{2,2}]' info: | cut -c1-6) == C0FFC0 ]]
}

# Sets left and top to the screen position of window $1's client area.
read_window_corner() {
    read -r left top < <(xwininfo -id "$1" |
        awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}')
}

# For a script that runs the program on a private display: makes a working
# folder ($work) that goes, with everything started, when the script exits.
# $1, for a script that takes shots ($work/shot.png): the name under which
# fail keeps the last one in $TMPDIR.
begin_on_private_display() {
    work=$(mktemp -d)
    failure_shot=${1:+${TMPDIR:-/tmp}/$1}
    xvfb_pid=
    manager_pid=
    program_pid=
    trap 'end_program_on_private_display' EXIT
}

# Starts openbox, logging to $1, and sets manager_pid; fails when it has not
# set up the work area within 10 s.
start_window_manager() {
    openbox --sm-disable >"$1" 2>&1 &
    manager_pid=$!
    # The work area is among the last things it sets up.
    wait_until 100 work_area_set
}
work_area_set() { xprop -root _NET_WORKAREA 2>/dev/null | grep -q '='; }

# Starts the program $1 with the arguments that follow; sets program_pid and
# window once its window has painted.
launch_program() {
    "$@" 2>"$work/program.log" &
    program_pid=$!
    window=$(program_window) || fail "no window appeared: $(cat "$work/program.log")"
    wait_until 100 window_painted "$window" "$work/window.png" || fail "the window never painted"
}

# For a test script that checks the program on the screen: starts Xvfb and
# the program, and sets work, window, left and top. $1: the program, $2: the
# name of the failure's shot.
start_program_on_private_display() {
    begin_on_private_display "$2"
    start_private_display "$work" "$work/xvfb.log" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    launch_program "$1"
    read_window_corner "$window"
}

end_program_on_private_display() {
    [[ -n $manager_pid ]] && kill "$manager_pid" 2>/dev/null || true
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}

fail() {
    echo "FAIL: $*" >&2
    [[ -f $work/shot.png ]] && cp "$work/shot.png" "$failure_shot" &&
        echo "screenshot kept in $failure_shot" >&2
    exit 1
}
