# Shared by the tests that run the built program on a private X server of a
# given size, scaled, with or without a window manager. Source it, then call
# begin_scaled_window_test.
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/private_display.sh"
source "$(dirname "${BASH_SOURCE[0]}")/screen_checks.sh"

# Sets up a test of the program $1 whose failure keeps its last shot under
# the name $2, at scale 1 until the test measures another.
begin_scaled_window_test() {
    program=$1
    scale=1
    begin_on_private_display "$2"
}

# $1: screen size WxH, $2: openbox or none. Exits 77 (skipped) when the
# window manager is asked for but not installed.
start_scaled_session() {
    if [[ $2 == openbox ]] && ! command -v openbox >/dev/null; then
        echo "openbox is not installed" >&2
        exit 77
    fi
    start_private_display "$work" "$work/xvfb.log" "$1x24" ||
        fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    if [[ $2 == openbox ]]; then
        start_window_manager "$work/openbox.log" ||
            fail "openbox did not start: $(cat "$work/openbox.log")"
    fi
}

# Sets left, top, width, height of the client area, the frame's four sides and
# the available area of the screen.
measure_window() {
    local extents area
    read_window_corner "$1"
    read -r width height < <(xwininfo -id "$1" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    read -r frame_left frame_right frame_top frame_bottom <<<"${extents:-0 0 0 0}"
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    if [[ -n $area ]]; then
        read -r area_x area_y area_width area_height _ <<<"$area"
    else
        area_x=0 area_y=0
        read -r area_width area_height < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
    fi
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
