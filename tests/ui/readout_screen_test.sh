#!/usr/bin/env bash
# Starts the built program on a real X server and photographs both angle
# readouts with their widest texts: every character must show on the panel,
# none under the drawing area, with its degree sign beside it.
set -euo pipefail
source "$(dirname "$0")/screen_checks.sh"

start_screen_test readout_screen_failure.png 1280x800 none "$1"

# B's drag as canvas pixels on the circle, each at a whole degree as the
# program measures it (its angle from O floors to that degree): from B's
# start-up place at 320 degrees clockwise through 300, 280, 260 and 240 to
# 219, just below A at 220, and on through 180, 140 and 100 to 61.
b_at_320="616 486"
b_to_219=("551 541" "470 571" "383 571" "301 542" "232 484")
b_to_61=("175 327" "232 166" "380 79" "544 105")

# Drags B from the canvas pixel $1 through the pixels that follow.
drag_b() {
    local x y
    read -r x y <<<"$1"
    shift
    xdotool mousemove "$(screen_x "$x")" "$(screen_y "$y")" mousedown 1
    for point in "$@"; do
        read -r x y <<<"$point"
        xdotool mousemove "$(screen_x "$x")" "$(screen_y "$y")"
        sleep 0.05 # a hand's pace: each move arrives on its own
    done
    xdotool mouseup 1
}

# Columns of the window from x0 to x1 (inclusive) over rows y0..y1, as a
# string with "#" where a column holds dark ink and "." where it holds none.
ink_columns() {
    convert "$work/shot.png" -crop $(($2 - $1 + 1))x$(($4 - $3 + 1))+$((left + $1))+$((top + $3)) \
        +repage -depth 8 txt:- |
        awk -F'[ ,:()#]+' -v n=$(($2 - $1 + 1)) 'NR > 1 {
            if ($3 < 96 && $4 < 96 && $5 < 96) ink[$1] = 1 }
            END { for (i = 0; i < n; ++i) printf "%s", (i in ink) ? "#" : "."; print "" }'
}

# The panel starts right of the drawing area, whose frame is its last
# columns.
read -r area_left _ area_width _ < <(place_of drawingArea)
panel_left=$((area_left + area_width))

# What is wrong with the readout $1 (its id) showing $2 in the last shot, or
# nothing; $3 is the id of its degree sign. The readout's text may take the
# panel from its left edge to the sign, over the rows of the readout's box.
readout_fault() {
    local text=$2 readout_top readout_height sign_left sign_top sign_width sign_height
    local columns runs frame sign
    read -r _ readout_top _ readout_height < <(place_of "$1")
    read -r sign_left sign_top sign_width sign_height < <(place_of "$3")
    local bottom=$((readout_top + readout_height - 1))
    columns=$(ink_columns "$panel_left" $((sign_left - 1)) "$readout_top" "$bottom")
    runs=$(grep -o '#\+' <<<"$columns" | wc -l)
    frame=$(ink_columns $((panel_left - 14)) $((panel_left - 1)) "$readout_top" "$bottom")
    sign=$(ink_columns "$sign_left" $((sign_left + sign_width - 1)) "$sign_top" \
        $((sign_top + sign_height - 1)))
    if [[ $runs != "${#text}" ]]; then
        echo "$1 shows $runs characters for '$text' (ink columns $columns)"
    elif [[ ${columns:0:1} != . ]]; then
        echo "$1 reaches the drawing area's edge (ink columns $columns)"
    elif [[ $frame == *"#"* ]]; then
        echo "$1 text lies over the drawing area ($frame)"
    elif [[ $sign != *"#"* ]]; then
        echo "$1 has no degree sign"
    fi
}

# The central readout shows $1 and the inscribed one $2, once the program has
# painted them.
readouts_right() {
    shoot
    faults=$(readout_fault centralReadout "$1" centralDegreeSign)$(
        readout_fault inscribedReadout "$2" inscribedDegreeSign)
    [[ -z $faults ]]
}
expect_readouts() { wait_until 100 readouts_right "$1" "$2" || fail "$faults"; }

# B just below A: the central angle 359 and its half 179.5. P is not on the
# far arc, so ticking the boxes shows both readouts until the next paint.
drag_b "$b_at_320" "${b_to_219[@]}"
click_control inscribedBox
click_control centralBox
expect_readouts 359 179.5

# B on to 61: 201 and 100.5, and P on the far arc keeps the inscribed one shown.
drag_b "${b_to_219[-1]}" "${b_to_61[@]}"
expect_readouts 201 100.5
echo "readout screen test passed"
