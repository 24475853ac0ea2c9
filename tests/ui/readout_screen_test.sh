#!/usr/bin/env bash
# Starts the built program on a real X server and photographs both angle
# readouts with their widest texts: every character must show on the panel,
# none under the drawing area, with its degree sign beside it.
set -euo pipefail
source "$(dirname "$0")/screen_checks.sh"

start_screen_test readout_screen_failure.png 1280x800 none "$1"

# A pointer pixel whose angle about O, as the program measures it (3.14 for
# pi), floors to the given whole degree: the nearest such pixel to the circle
# along the ray, so that a press there grabs the point.
pointer_at() {
    awk -v want="$1" 'BEGIN {
        for (i = 0; i <= 100; ++i) {
            d = 250 + (i % 2 ? -1 : 1) * int((i + 1) / 2)
            r = (want + 0.5) * 3.14 / 180
            x = int(425 + d * cos(r) + 0.5); y = int(325 - d * sin(r) + 0.5)
            if (x > 425) { a = atan2(-(y - 325), x - 425) * 180 / 3.14; if (y > 325) a += 360 }
            else a = atan2(-(325 - y), 425 - x) * 180 / 3.14 + 180
            if (int(a) == want) { print x, y; exit }
        }
        exit 1 }'
}

# Drags B from its start-up place clockwise through the given whole degrees.
drag_b_from() {
    read -r x y <<<"$1"
    shift
    xdotool mousemove "$(screen_x "$x")" "$(screen_y "$y")" mousedown 1
    for angle in "$@"; do
        read -r x y < <(pointer_at "$angle")
        xdotool mousemove "$(screen_x "$x")" "$(screen_y "$y")"
        sleep 0.05 # a hand's pace: each move arrives on its own
    done
    xdotool mouseup 1
}

click_panel() { xdotool mousemove $((left + $1)) $((top + $2)) click 1; }

# Columns of the window from x0 to x1 (inclusive) over rows y0..y1, as a
# string with "#" where a column holds dark ink and "." where it holds none.
ink_columns() {
    convert "$work/shot.png" -crop $(($2 - $1 + 1))x$(($4 - $3 + 1))+$((left + $1))+$((top + $3)) \
        +repage -depth 8 txt:- |
        awk -F'[ ,:()#]+' -v n=$(($2 - $1 + 1)) 'NR > 1 {
            if ($3 < 96 && $4 < 96 && $5 < 96) ink[$1] = 1 }
            END { for (i = 0; i < n; ++i) printf "%s", (i in ink) ? "#" : "."; print "" }'
}

# What is wrong with a readout in the last shot, or nothing. The drawing
# area ends at x 893 (its frame); the panel starts at 894.
readout_fault() {
    local name=$1 text=$2 top_y=$3
    local columns runs frame sign
    columns=$(ink_columns 894 983 "$top_y" $((top_y + 36)))
    runs=$(grep -o '#\+' <<<"$columns" | wc -l)
    frame=$(ink_columns 880 893 "$top_y" $((top_y + 36)))
    sign=$(ink_columns 984 1001 "$top_y" $((top_y + 16)))
    if [[ $runs != "${#text}" ]]; then
        echo "$name shows $runs characters for '$text' (ink columns $columns)"
    elif [[ ${columns:0:1} != . ]]; then
        echo "$name reaches the drawing area's edge (ink columns $columns)"
    elif [[ $frame == *"#"* ]]; then
        echo "$name text lies over the drawing area ($frame)"
    elif [[ $sign != *"#"* ]]; then
        echo "$name has no degree sign"
    fi
}

# The central readout shows $1 and the inscribed one $2, once the program has
# painted them.
readouts_right() {
    shoot
    faults=$(readout_fault "central readout" "$1" 216)$(readout_fault "inscribed readout" "$2" 144)
    [[ -z $faults ]]
}
expect_readouts() { wait_until 100 readouts_right "$1" "$2" || fail "$faults"; }

# B just below A (220): the central angle 359 and its half 179.5. P is not on
# the far arc, so ticking the boxes shows both readouts until the next paint.
drag_b_from "616 486" 300 280 260 240 219
click_panel $((920 + 10)) $((120 + 12))
click_panel $((920 + 10)) $((192 + 12))
expect_readouts 359 179.5

# B on to 61: 201 and 100.5, and P on the far arc keeps the inscribed one shown.
read -r bx by < <(pointer_at 219)
drag_b_from "$bx $by" 180 140 100 61
expect_readouts 201 100.5
echo "readout screen test passed"
