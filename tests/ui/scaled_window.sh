# Shared by the tests that run the built program on a private X server of a
# given size, scaled, with or without a window manager. Source it after
# tools/private_display.sh; set program, work and scale before use.

xvfb_pid=
manager_pid=
program_pid=
cleanup_scaled_window() {
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n $manager_pid ]] && kill "$manager_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}

fail() {
    echo "FAIL: $*" >&2
    [[ -f $work/shot.png ]] && cp "$work/shot.png" "${TMPDIR:-/tmp}/scaled_window_failure.png" &&
        echo "screenshot kept in ${TMPDIR:-/tmp}/scaled_window_failure.png" >&2
    exit 1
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
        openbox --sm-disable >"$work/openbox.log" 2>&1 &
        manager_pid=$!
        for _ in $(seq 100); do
            # The work area is among the last things it sets up.
            xprop -root _NET_WORKAREA 2>/dev/null | grep -q '=' && return
            sleep 0.1
        done
        fail "openbox did not start: $(cat "$work/openbox.log")"
    fi
}

# Starts the program with the given arguments; sets program_pid and window
# once its window shows.
launch_program() {
    "$program" "$@" 2>"$work/program.log" &
    program_pid=$!
    window=$(program_window) || fail "no window appeared: $(cat "$work/program.log")"
    sleep 1
}

# Sets left, top, width, height of the client area, the frame's four sides and
# the available area of the screen.
measure_window() {
    local geometry extents area
    geometry=$(xwininfo -id "$1")
    left=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
    top=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
    width=$(awk '/Width:/ {print $2}' <<<"$geometry")
    height=$(awk '/Height:/ {print $2}' <<<"$geometry")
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

# The screen position of the device pixel at the middle of canvas pixel
# ($1, $2)'s block: the canvas starts 18, 58 client pixels into the window.
screen_x() { awk -v l="$left" -v s="$scale" -v x="$1" 'BEGIN { printf "%d\n", l + int((18 + x + 0.5) * s) }'; }
screen_y() { awk -v t="$top" -v s="$scale" -v y="$1" 'BEGIN { printf "%d\n", t + int((58 + y + 0.5) * s) }'; }

shoot() { import -window root "$work/shot.png"; }
expect_pixel() {
    local got
    got=$(convert "$work/shot.png" -format "%[hex:p{$(screen_x "$1"),$(screen_y "$2")}]" info: | cut -c1-6)
    [[ $got == "$3" ]] || fail "$4: canvas ($1, $2) is $got, expected $3"
}

# Drags P with the real pointer from 110 degrees to 30, along the circle.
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
    sleep 0.5
}

# The inscribed mark opens from P at 30 degrees towards the lower left; the
# old one is gone.
expect_p_near_30_degrees() {
    local seed_x seed_y
    read -r seed_x seed_y < <(awk 'BEGIN {
        r = 30 * 3.14 / 180; px = 425 + 250 * cos(r); py = 325 - 250 * sin(r)
        k = 240 * 3.14 / 180; printf "%d %d\n", px + 20 * cos(k) + 0.5, py - 20 * sin(k) + 0.5 }')
    expect_pixel "$seed_x" "$seed_y" FF0000 "red inscribed mark followed P"
    expect_pixel 343 110 FFFFFF "old inscribed mark cleared"
    expect_pixel 425 335 0000FF "central mark stays"
}
