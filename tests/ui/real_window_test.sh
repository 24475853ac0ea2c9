#!/usr/bin/env bash
# Starts the built program on a real X server, as a user would, and checks
# what appears on the screen: the caption, the client size, the start-up
# figure, a drag of P with the real pointer, and the quit button.
set -euo pipefail
source "$(dirname "$0")/../../tools/private_display.sh"

start_program_on_private_display "$1" real_window_failure.png

title=$(xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
expected_title=$'円周角の定理\u3000\u3000 by r.Tammis'
[[ $title == "$expected_title" ]] || fail "caption is '$title'"

geometry=$(xwininfo -id "$window")
left=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
top=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
width=$(awk '/Width:/ {print $2}' <<<"$geometry")
height=$(awk '/Height:/ {print $2}' <<<"$geometry")
[[ $width == 1014 && $height == 700 ]] || fail "client area is ${width}x${height}"

# Canvas pixel (x, y) lies at the window's corner plus the drawing area's
# place (16, 56) plus its 2-pixel frame.
screen_x() { echo $((left + 18 + $1)); }
screen_y() { echo $((top + 58 + $1)); }

shoot() { import -window root "$work/shot.png"; }
canvas_pixel() {
    convert "$work/shot.png" -format "%[hex:p{$(screen_x "$1"),$(screen_y "$2")}]" info: | cut -c1-6
}
expect_pixel() {
    local got
    got=$(canvas_pixel "$1" "$2")
    [[ $got == "$3" ]] || fail "$4: canvas ($1, $2) is $got, expected $3"
}

shoot
expect_pixel 425 335 0000FF "blue central mark below O"
expect_pixel 343 110 FF0000 "red inscribed mark at P"
expect_pixel 425 75 000000 "black circle at its top"
expect_pixel 678 78 0000FF "blue radius handle"

# Drag P with the real pointer from 110 degrees to about 30 degrees, in steps
# along the circle.
xdotool mousemove "$(screen_x 340)" "$(screen_y 90)" mousedown 1
for angle in 100 90 80 70 60 50 40 30; do
    read -r x y < <(awk -v a="$angle" 'BEGIN {
        r = a * 3.14 / 180; printf "%d %d\n", 425 + 250 * cos(r), 325 - 250 * sin(r) }')
    xdotool mousemove "$(screen_x "$x")" "$(screen_y "$y")"
    sleep 0.05
done
xdotool mouseup 1
sleep 0.5
shoot
# P near 30 degrees: A at 220 and B at 320 keep the central mark, and the
# inscribed mark now opens from P towards the lower left.
read -r seed_x seed_y < <(awk 'BEGIN {
    r = 30 * 3.14 / 180; px = 425 + 250 * cos(r); py = 325 - 250 * sin(r)
    k = 240 * 3.14 / 180; printf "%d %d\n", px + 20 * cos(k) + 0.5, py - 20 * sin(k) + 0.5 }')
expect_pixel "$seed_x" "$seed_y" FF0000 "red inscribed mark followed P"
expect_pixel 343 110 FFFFFF "old inscribed mark cleared"
expect_pixel 425 335 0000FF "central mark stays"

# The keyboard switches the memo pen off while the left button is down and on
# again after its release: the pointer then moves with no button, and no ink
# may follow it. The memo button keeps the focus from its click.
xdotool mousemove $((left + 544 + 28)) $((top + 8 + 16)) click 1
sleep 0.2
xdotool mousemove "$(screen_x 700)" "$(screen_y 450)" mousedown 1
xdotool key space
xdotool mouseup 1
xdotool key space
for point in "730 475" "760 500" "790 520" "820 540"; do
    read -r x y <<<"$point"
    xdotool mousemove "$(screen_x "$x")" "$(screen_y "$y")"
    sleep 0.05
done
sleep 0.3
shoot
for point in "730 475" "760 500" "790 520"; do
    read -r x y <<<"$point"
    expect_pixel "$x" "$y" FFFFFF "no ink without a button after the memo key sequence"
done

# Quit ends the program with exit code 0.
xdotool mousemove $((left + 912 + 40)) $((top + 640 + 16)) click 1
for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end after 終了"
status=0
wait "$program_pid" || status=$?
program_pid=
[[ $status == 0 ]] || fail "the program ended with exit code $status"
echo "real window test passed"
