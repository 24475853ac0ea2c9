#!/usr/bin/env bash
# F11 and Escape on a private 1920x1080 X server under a small window manager
# (full screen is the window manager's to grant): full screen on, the client
# area centred on the panel colour, a drag of P in it, then back to the
# window, by Escape and by F11 again.
# tests/ui/full_screen_test.sh build/inscribed-angle
set -euo pipefail
source "$(dirname "$0")/screen_checks.sh"

start_screen_test full_screen_failure.png 1920x1080 openbox "$1"

window_size() { client_area "$window" | awk '{print $3 "x" $4}'; }
window_is() { [[ $(window_size) == "$1" ]]; }
# The window manager gives the window its size within 10 s.
expect_window() {
    wait_until 100 window_is "$1" || fail "$2: the window is $(window_size), expected $1"
}
margin_pixel() {
    local got
    got=$(shot_pixel "$1" "$2")
    [[ $got == C0FFC0 ]] || fail "margin at ($1, $2) is $got, not the panel colour"
}

for leave in Escape F11; do
    xdotool key --window "$window" F11
    expect_window 1920x1080 "after F11"
    # The client area, centred: its corner is where the canvas is measured from.
    left=$(((1920 - 1014) / 2))
    top=$(((1080 - 700) / 2))
    wait_for_pixel 425 335 0000FF "blue central mark below O, centred"
    margin_pixel 0 0
    margin_pixel 1919 1079
    margin_pixel $((left - 1)) 540
    margin_pixel $((left + 1014)) 540
    margin_pixel 960 $((top - 1))
    margin_pixel 960 $((top + 700))
    if [[ $leave == Escape ]]; then
        expect_pixel 343 110 FF0000 "red inscribed mark at P"
        drag_p_to_30_degrees
    fi
    # The drag of the first round, still there in the second.
    expect_p_near_30_degrees
    xdotool key --window "$window" "$leave"
    expect_window 1014x700 "after $leave"
done
echo "full screen test passed"
