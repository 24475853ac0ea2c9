#!/usr/bin/env bash
# F11 and Escape on a private X server of the given size under a small window
# manager (full screen is the window manager's to grant), the program started
# with the arguments that follow: F11 twice in quick succession and Escape,
# back where it was, whole; then full screen on, the client area centred on
# the panel colour, a drag of P in it, then back to the window, by Escape and
# by F11 again, at exactly the size it had.
# tests/ui/full_screen_test.sh build/inscribed-angle 1920x1080 [--fit-screen]
set -euo pipefail
source "$(dirname "$0")/screen_checks.sh"

program=$1
screen=$2
shift 2
start_screen_test "full_screen_${screen}_failure.png" "$screen" openbox "$program" "$@"
read -r screen_width screen_height <<<"${screen/x/ }"

window_size() { client_area "$window" | awk '{print $3 "x" $4}'; }
window_is() { [[ $(window_size) == "$1" ]]; }
window_place() { client_area "$window" | awk '{print $1 "," $2 " " $3 "x" $4}'; }
window_place_is() { [[ $(window_place) == "$1" ]]; }
# The window manager gives the window its size within 10 s.
expect_window() {
    wait_until 100 window_is "$1" || fail "$2: the window is $(window_size), expected $1"
}
margin_pixel() {
    local got
    got=$(shot_pixel "$1" "$2")
    [[ $got == C0FFC0 ]] || fail "margin at ($1, $2) is $got, not the panel colour"
}

normal=$(window_size)
read -r width height <<<"${normal/x/ }"
read -r _ _ own_width _ < <(place_of window)
scale=$(awk -v w="$width" -v ow="$own_width" 'BEGIN { printf "%.6f\n", w / ow }')
# The second F11 reaches the window manager while it is still making the
# window full screen, or just after; which one varies from round to round.
# The manager has answered all three keys within a second.
place=$(window_place)
xdotool windowfocus --sync "$window"
for gap in 10 10 10 20 50; do
    xdotool key --delay "$gap" F11 F11 Escape
    sleep 1
    wait_until 100 window_place_is "$place" ||
        fail "F11 twice $gap ms apart and Escape: the window is at $(window_place), expected $place"
done
for leave in Escape F11; do
    xdotool key --window "$window" F11
    expect_window "$screen" "after F11"
    # The client area, centred to within a device pixel: its corner is where
    # the canvas is measured from.
    left=$(((screen_width - width) / 2))
    top=$(((screen_height - height) / 2))
    wait_for_pixel 425 335 0000FF "blue central mark below O, centred"
    margin_pixel 0 0
    margin_pixel $((screen_width - 1)) $((screen_height - 1))
    margin_pixel $((left - 2)) $((screen_height / 2))
    margin_pixel $((left + width + 1)) $((screen_height / 2))
    margin_pixel $((screen_width / 2)) $((top - 2))
    margin_pixel $((screen_width / 2)) $((top + height + 1))
    if [[ $leave == Escape ]]; then
        expect_pixel 343 110 FF0000 "red inscribed mark at P"
        drag_p_to_30_degrees
    fi
    # The drag of the first round, still there in the second.
    expect_p_near_30_degrees
    xdotool key --window "$window" "$leave"
    expect_window "$normal" "after $leave"
done
echo "full screen test passed on $screen $*: scale $scale"
