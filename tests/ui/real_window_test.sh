#!/usr/bin/env bash
# Starts the built program on a real X server, as a user would, and checks
# what appears on the screen: the caption, the client size, the start-up
# figure, a drag of P with the real pointer, and the quit button.
set -euo pipefail
source "$(dirname "$0")/screen_checks.sh"

start_screen_test real_window_failure.png 1280x800 none "$1"

title=$(xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
expected_title=$'円周角の定理\u3000\u3000 by r.Tammis'
[[ $title == "$expected_title" ]] || fail "caption is '$title'"

read -r _ _ width height < <(client_area "$window")
read -r _ _ laid_out_width laid_out_height < <(place_of window)
[[ $width == "$laid_out_width" && $height == "$laid_out_height" ]] ||
    fail "client area is ${width}x${height}, not ${laid_out_width}x${laid_out_height}"

shoot
expect_pixel 425 335 0000FF "blue central mark below O"
expect_pixel 343 110 FF0000 "red inscribed mark at P"
expect_pixel 425 75 000000 "black circle at its top"
expect_pixel 678 78 0000FF "blue radius handle"

drag_p_to_30_degrees
expect_p_near_30_degrees

# The keyboard switches the memo pen off while the left button is down and on
# again after its release: the pointer then moves with no button, and no ink
# may follow it. The memo button keeps the focus from its click. The memo pen
# is on once its colour and width options, disabled until then, show enabled.
read -ra pen_options < <(box_around thinPenRed thinPenGreen thinPenBlue thinEraser \
    thickPenRed thickPenGreen thickPenBlue thickEraser)
pen_options_before=$(client_box "${pen_options[@]}")
click_control memoButton
wait_until 100 box_differs "${pen_options[@]}" "$pen_options_before" ||
    fail "the memo button did not enable the pen options"
xdotool mousemove "$(screen_x 700)" "$(screen_y 450)" mousedown 1
xdotool key space
xdotool mouseup 1
xdotool key space
for point in "730 475" "760 500" "790 520" "820 540"; do
    read -r x y <<<"$point"
    xdotool mousemove "$(screen_x "$x")" "$(screen_y "$y")"
    sleep 0.05 # a hand's pace: each move arrives on its own
done
# A stroke with the button held comes after those moves: once its ink shows,
# the program has handled them all.
xdotool mousedown 1 mousemove "$(screen_x 860)" "$(screen_y 540)" mouseup 1
wait_for_pixel 840 540 FF0000 "the memo pen draws again after the key sequence"
for point in "730 475" "760 500" "790 520"; do
    read -r x y <<<"$point"
    expect_pixel "$x" "$y" FFFFFF "no ink without a button after the memo key sequence"
done

# Quit ends the program with exit code 0.
click_control quitButton
expect_program_ends 終了
echo "real window test passed"
