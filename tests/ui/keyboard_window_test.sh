#!/usr/bin/env bash
# The built program on a real X server, used without a pointer: Shift+Tab
# from the first control reaches the drawing area, its ring shows on the
# frame, P and the arrows move P on the screen, and Ctrl+Q quits.
set -euo pipefail
source "$(dirname "$0")/screen_checks.sh"

start_screen_test keyboard_window_failure.png 1280x800 none "$1"

# Without a window manager the keyboard goes where the X focus is; the pointer
# rests on an empty part of the panel and touches nothing.
read -r rest_x rest_y < <(beside_the_title)
xdotool mousemove $((left + rest_x)) $((top + rest_y))
xdotool windowfocus --sync "$window"

# The first control has the focus; Shift+Tab goes round to the drawing area,
# whose ring lies on its frame, off the picture: on the frame's inner column,
# half way down.
read -r area_left area_top _ area_height < <(place_of drawingArea)
ring_x=$((left + area_left + 1))
ring_y=$((top + area_top + area_height / 2))
ring_shows() {
    shoot
    [[ $(shot_pixel "$ring_x" "$ring_y") == FF6600 ]]
}
xdotool key shift+Tab
wait_until 100 ring_shows ||
    fail "no focus ring on the drawing area's frame (pixel $(shot_pixel "$ring_x" "$ring_y"))"
expect_pixel 343 110 FF0000 "red inscribed mark at P before the keys"

# P, then two steps of 10 degrees: P goes from 110 to 130 degrees.
xdotool key p shift+Right shift+Right
# The inscribed mark now opens from P at 130 degrees along the bisector of
# the chords to A (220) and B (320).
read -r seed_x seed_y < <(awk 'BEGIN {
    c = 3.14 / 180; px = 425 + 250 * cos(130 * c); py = 325 - 250 * sin(130 * c)
    ax = 425 + 250 * cos(220 * c); ay = 325 - 250 * sin(220 * c)
    bx = 425 + 250 * cos(320 * c); by = 325 - 250 * sin(320 * c)
    da = atan2(-(ay - py), ax - px); db = atan2(-(by - py), bx - px); k = (da + db) / 2
    printf "%d %d\n", px + 22 * cos(k) + 0.5, py - 22 * sin(k) + 0.5 }')
wait_for_pixel "$seed_x" "$seed_y" FF0000 "red inscribed mark followed P to 130 degrees"
expect_pixel 343 110 FFFFFF "old inscribed mark cleared"
expect_pixel 425 335 0000FF "central mark stays"

xdotool key ctrl+q
expect_program_ends Ctrl+Q
echo "keyboard window test passed"
