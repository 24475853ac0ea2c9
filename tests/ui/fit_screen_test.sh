#!/usr/bin/env bash
# Starts the built program with --fit-screen on a private X server of the
# given size, with or without a window manager, and checks that the whole
# window with its frame is on the screen, that the scale is the largest that
# fits (below 1 on a screen smaller than the window), that a drag of P with
# the real pointer ends where it should, and that the controls at the
# panel's far corners work: 初期画面 puts P back, 終了 ends the program.
# tests/ui/fit_screen_test.sh build/inscribed-angle 1920x1080 openbox|none
set -euo pipefail
source "$(dirname "$0")/screen_checks.sh"

screen=$2
manager=$3

# The frame that the window manager draws round the window $1: left right
# top bottom, all 0 without one.
frame_extents() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    echo "${extents:-0 0 0 0}"
}
# The area of the screen that windows may take, x y width height, then those
# of further desktops; the whole screen without a window manager.
work_area() {
    local area
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    if [[ -n $area ]]; then
        echo "$area"
    else
        xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print 0, 0, w, h}'
    fi
}

start_screen_test "fit_screen_${screen}_${manager}_failure.png" "$screen" "$manager" "$1" --fit-screen
read -r left top width height < <(client_area "$window")
read -r frame_left frame_right frame_top frame_bottom < <(frame_extents "$window")
read -r area_x area_y area_width area_height _ < <(work_area)

# The frame box, client plus what the window manager draws, lies in the
# available area.
(( left - frame_left >= area_x && top - frame_top >= area_y &&
   left + width + frame_right <= area_x + area_width &&
   top + height + frame_bottom <= area_y + area_height )) ||
    fail "window ${width}x${height}+${left}+${top} with frame $frame_left,$frame_right,$frame_top,$frame_bottom leaves the area ${area_width}x${area_height}+${area_x}+${area_y}"

# The largest scale that fits the window's own size: one more hundredth
# would not.
read -r _ _ own_width own_height < <(place_of window)
read -r expected_scale < <(awk -v w="$area_width" -v h="$area_height" \
    -v fw=$((frame_left + frame_right)) -v fh=$((frame_top + frame_bottom)) \
    -v ow="$own_width" -v oh="$own_height" 'BEGIN {
    s = (w - fw) / ow; if ((h - fh) / oh < s) s = (h - fh) / oh
    printf "%.6f\n", s }')
awk -v s="$expected_scale" -v w="$width" -v h="$height" -v ow="$own_width" -v oh="$own_height" 'BEGIN {
    exit !(w >= ow * s - 1.5 && w <= ow * s + 1 && h >= oh * s - 1.5 && h <= oh * s + 1) }' ||
    fail "client ${width}x${height} is not ${own_width}x${own_height} at the largest scale $expected_scale"
scale=$expected_scale

shoot
expect_pixel 425 335 0000FF "blue central mark below O"
expect_pixel 343 110 FF0000 "red inscribed mark at P"
drag_p_to_30_degrees
shoot
expect_p_near_30_degrees
click_control resetButton
wait_for_pixel 343 110 FF0000 "red inscribed mark at P again after 初期画面"
click_control quitButton
expect_program_ends "a click on 終了"
echo "fit-screen test passed on $screen ($manager): scale $scale"
