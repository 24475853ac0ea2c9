#!/usr/bin/env bash
# The built program on a real X server, used without a pointer: Shift+Tab
# from the first control reaches the drawing area, its ring shows on the
# frame, P and the arrows move P on the screen, and Ctrl+Q quits.
set -euo pipefail
source "$(dirname "$0")/../../tools/private_display.sh"

start_program_on_private_display "$1" keyboard_window_failure.png

screen_x() { echo $((left + 18 + $1)); }
screen_y() { echo $((top + 58 + $1)); }
shoot() { import -window root "$work/shot.png"; }
screen_pixel() { convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }
expect_canvas_pixel() {
    local got
    got=$(screen_pixel "$(screen_x "$1")" "$(screen_y "$2")")
    [[ $got == "$3" ]] || fail "$4: canvas ($1, $2) is $got, expected $3"
}

# Without a window manager the keyboard goes where the X focus is; the pointer
# rests on an empty part of the panel and touches nothing.
xdotool mousemove $((left + 180)) $((top + 30))
xdotool windowfocus --sync "$window"
sleep 0.5

# The first control has the focus; Shift+Tab goes round to the drawing area,
# whose ring lies on its frame, off the picture.
xdotool key shift+Tab
sleep 0.3
shoot
frame=$(screen_pixel $((left + 17)) $((top + 300)))
[[ $frame == FF6600 ]] || fail "no focus ring on the drawing area's frame (pixel $frame)"
expect_canvas_pixel 343 110 FF0000 "red inscribed mark at P before the keys"

# P, then two steps of 10 degrees: P goes from 110 to 130 degrees.
xdotool key p
for _ in 1 2; do
    xdotool key shift+Right
    sleep 0.1
done
sleep 0.5
shoot
# The inscribed mark now opens from P at 130 degrees along the bisector of
# the chords to A (220) and B (320).
read -r seed_x seed_y < <(awk 'BEGIN {
    c = 3.14 / 180; px = 425 + 250 * cos(130 * c); py = 325 - 250 * sin(130 * c)
    ax = 425 + 250 * cos(220 * c); ay = 325 - 250 * sin(220 * c)
    bx = 425 + 250 * cos(320 * c); by = 325 - 250 * sin(320 * c)
    da = atan2(-(ay - py), ax - px); db = atan2(-(by - py), bx - px); k = (da + db) / 2
    printf "%d %d\n", px + 22 * cos(k) + 0.5, py - 22 * sin(k) + 0.5 }')
expect_canvas_pixel "$seed_x" "$seed_y" FF0000 "red inscribed mark followed P to 130 degrees"
expect_canvas_pixel 343 110 FFFFFF "old inscribed mark cleared"
expect_canvas_pixel 425 335 0000FF "central mark stays"

xdotool key ctrl+q
for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end after Ctrl+Q"
status=0
wait "$program_pid" || status=$?
program_pid=
[[ $status == 0 ]] || fail "the program ended with exit code $status"
echo "keyboard window test passed"
