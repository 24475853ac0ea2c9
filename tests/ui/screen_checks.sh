# shellcheck shell=bash
# Shared by the tests that look at the built program on a private X server:
# start_screen_test starts it; the checks below take shots of the screen and
# read canvas pixels in them, measured from the client area's corner (left,
# top) at the window's scale (scale, 1 unless the test sets it), and click
# controls where the window lays them out.
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_display.sh"
source "$(dirname "${BASH_SOURCE[0]}")/window_layout.sh"

# The one start function of these tests: starts Xvfb with a screen of $2
# (WxH), under openbox when $3 is openbox, and then the program $4 with the
# arguments that follow; a failure keeps the last shot in $TMPDIR under the
# name $1. Sets work and window (see private_display.sh), layout (see
# window_layout.sh), left and top, and surface_left and surface_top, where
# the canvas starts in the client area. Exits 77, skipped, when openbox is
# asked for but not installed.
start_screen_test() {
    local screen=$2 manager=$3
    if [[ $manager == openbox ]] && ! command -v openbox >/dev/null; then
        echo "openbox is not installed" >&2
        exit 77
    fi
    begin_on_private_display
    failure_shot=${TMPDIR:-/tmp}/$1
    shift 3
    read_window_layout || fail "the window's layout could not be read"
    read -r surface_left surface_top _ < <(place_of surface)
    start_private_display "$work" "$work/xvfb.log" "${screen}x24" ||
        fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    if [[ $manager == openbox ]]; then
        start_window_manager "$work/openbox.log" ||
            fail "openbox did not start: $(cat "$work/openbox.log")"
    fi
    launch_program "$@"
    read -r left top _ < <(client_area "$window")
}

# The screen position of the device pixel at the middle of client pixel
# ($1, $2)'s block.
client_x() { awk -v l="$left" -v s="${scale:-1}" -v x="$1" 'BEGIN { printf "%d\n", l + int((x + 0.5) * s) }'; }
client_y() { awk -v t="$top" -v s="${scale:-1}" -v y="$1" 'BEGIN { printf "%d\n", t + int((y + 0.5) * s) }'; }
# The same for canvas pixel ($1, $2).
screen_x() { client_x $((surface_left + $1)); }
screen_y() { client_y $((surface_top + $1)); }

# Clicks the control $1 with the real pointer, where a user clicks it.
click_control() {
    local x y
    read -r x y < <(click_point_of "$1")
    xdotool mousemove "$(client_x "$x")" "$(client_y "$y")" click 1
}

shoot() { import -window root "$work/shot.png"; }
# The colour of screen pixel ($1, $2) in the last shot, as RRGGBB.
shot_pixel() { convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }
canvas_pixel_is() { [[ $(shot_pixel "$(screen_x "$1")" "$(screen_y "$2")") == "$3" ]]; }

# Canvas pixel ($1, $2) in the last shot is $3; else the test fails with $4.
expect_pixel() {
    canvas_pixel_is "$1" "$2" "$3" ||
        fail "$4: canvas ($1, $2) is $(shot_pixel "$(screen_x "$1")" "$(screen_y "$2")"), expected $3"
}

# The same, shooting again until the program has painted it, for up to 10 s.
wait_for_pixel() {
    wait_until 100 shot_shows "$1" "$2" "$3" || expect_pixel "$@"
}
shot_shows() {
    shoot
    canvas_pixel_is "$@"
}

# A fingerprint of the client area's box ($1, $2) of $3 x $4 pixels (at
# scale 1) in the last shot.
client_box() {
    convert "$work/shot.png" -crop "$3x$4+$((left + $1))+$((top + $2))" +repage -format '%#' info:
}
# After a new shot, the box differs from the fingerprint $5.
box_differs() {
    shoot
    [[ $(client_box "$1" "$2" "$3" "$4") != "$5" ]]
}

# Drags P with the real pointer from 110 degrees to 30, along the circle,
# at a hand's pace.
drag_p_to_30_degrees() {
    xdotool mousemove "$(screen_x 340)" "$(screen_y 90)" mousedown 1
    local angle x y
    for angle in 100 90 80 70 60 50 40 30; do
        read -r x y < <(awk -v a="$angle" 'BEGIN {
            r = a * 3.14 / 180; printf "%d %d\n", 425 + 250 * cos(r), 325 - 250 * sin(r) }')
        xdotool mousemove "$(screen_x "$x")" "$(screen_y "$y")"
        sleep 0.05
    done
    xdotool mouseup 1
}

# The inscribed mark opens from P at 30 degrees towards the lower left, once
# the drag has been painted; the old one is gone.
expect_p_near_30_degrees() {
    local seed_x seed_y
    read -r seed_x seed_y < <(awk 'BEGIN {
        r = 30 * 3.14 / 180; px = 425 + 250 * cos(r); py = 325 - 250 * sin(r)
        k = 240 * 3.14 / 180; printf "%d %d\n", px + 20 * cos(k) + 0.5, py - 20 * sin(k) + 0.5 }')
    wait_for_pixel "$seed_x" "$seed_y" FF0000 "red inscribed mark followed P"
    expect_pixel 343 110 FFFFFF "old inscribed mark cleared"
    expect_pixel 425 335 0000FF "central mark stays"
}
