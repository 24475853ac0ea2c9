#!/usr/bin/env bash
# The built program with a home folder whose files never open, as on a
# network share that stopped answering: ~/.cups/client.conf,
# ~/.cups/lpoptions and ~/.config are named pipes that nobody writes to. On
# a private Xvfb under openbox, a print with a name waits for the print
# system, which hangs on them, until the window gives up after 15 s with
# its message. Throughout, the window takes a key within 1 s, and 終了 then
# ends the program with exit code 0 within 2 s.
set -euo pipefail
source "$(dirname "$0")/screen_checks.sh"

program=$1
skip_code=77
command -v openbox >/dev/null || { echo "SKIPPED: openbox is not installed" >&2; exit "$skip_code"; }

work=$(mktemp -d)
cleanup() {
    stop_private_display
    rm -rf "$work"
}
trap cleanup EXIT
failure_shot=${TMPDIR:-/tmp}/hung_home_failure.png

read_window_layout || fail "the window's layout could not be read"
read -r surface_left surface_top surface_width surface_height < <(place_of surface)
start_private_display "$work" "$work/xvfb.log" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
start_window_manager "$work/openbox.log" || fail "openbox did not start: $(cat "$work/openbox.log")"
home="$work/home"
mkdir -p "$home/.cups"
mkfifo "$home/.cups/client.conf" "$home/.cups/lpoptions" "$home/.config"
# No print scheduler answers here, should the pipes ever let go.
launch_program env HOME="$home" CUPS_SERVER="$work/no-scheduler.sock" "$program"
read -r left top _ < <(client_area "$window")
xdotool windowfocus --sync "$window"

message_shown() { xdotool search --onlyvisible --name '^印刷$' >/dev/null 2>&1; }
milliseconds() { echo $(($(date +%s%N) / 1000000)); }
# Runs the command until it succeeds, for at most a second.
within_a_second() {
    local until=$(($(milliseconds) + 1000))
    while (($(milliseconds) < until)); do
        "$@" && return 0
    done
    return 1
}
surface_box() { client_box "$surface_left" "$surface_top" "$surface_width" "$surface_height"; }
surface_changed() {
    shoot
    [[ $(surface_box) != "$1" ]]
}

xdotool key ctrl+p
wait_until 50 message_shown || fail "no name prompt"
xdotool key --delay 0 t a r o Return
wait_until 50 eval '! message_shown' || fail "the name prompt stayed"
# The focus rests on the window; a click on the drawing area, away from the
# figure, gives the keys to it.
xdotool mousemove "$(screen_x 800)" "$(screen_y 600)" click 1
xdotool key p

# Past the window's 15 s, a key each half second: P steps on, and once the
# window has given up, its message takes Return.
started=$(milliseconds)
gave_up=
while (($(milliseconds) - started < 18000)); do
    moment="$((($(milliseconds) - started) / 1000)) s into the print"
    if message_shown; then
        xdotool windowactivate --sync "$(visible_window --name '^印刷$')" key Return
        within_a_second eval '! message_shown' || fail "the message took no Return within 1 s, $moment"
        gave_up=1
        xdotool windowactivate --sync "$window"
    else
        shoot
        before=$(surface_box)
        xdotool key Right
        within_a_second surface_changed "$before" || fail "the window took no key within 1 s, $moment"
    fi
    sleep 0.5
done
[[ -n $gave_up ]] || fail "the window never gave up on the print"

xdotool key ctrl+q
wait_until 20 program_ended || fail "終了 did not end the program within 2 s"
expect_exit_code_0 "終了"
echo "hung home test passed"
