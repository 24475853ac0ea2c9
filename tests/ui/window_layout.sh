# shellcheck shell=bash
# Where the window lays out its drawing area and its controls, as the
# window's own layout dump tells (window_layout_dump.cpp), for the scripts
# that point at them on a real X server. read_window_layout reads it once
# into the global layout; the other functions answer from it on standard
# output, in client-area pixels at scale 1, and fail for an id it lacks.

# Reads the layout from the dump that WINDOW_LAYOUT_DUMP names.
read_window_layout() {
    [[ -n ${WINDOW_LAYOUT_DUMP:-} ]] || { echo "WINDOW_LAYOUT_DUMP is not set" >&2; return 1; }
    layout=$("$WINDOW_LAYOUT_DUMP" 2>/dev/null)
}

# The box of $1 (window, drawingArea, surface or a control's id): left top
# width height.
place_of() { layout_fields place "$1"; }

# Where a user clicks the control $1: x y.
click_point_of() { layout_fields click "$1"; }

# The Tab stops at start-up in their order, one a line; the drawing area's
# surface is one of them.
tab_stops() { awk '$1 == "tab" { print $2 }' <<<"$layout"; }

# The box that holds the boxes of the ids given: left top width height.
box_around() {
    local id
    for id; do place_of "$id"; done | awk '
        NR == 1 { l = $1; t = $2; r = $1 + $3; b = $2 + $4 }
        { if ($1 < l) l = $1; if ($2 < t) t = $2
          if ($1 + $3 > r) r = $1 + $3; if ($2 + $4 > b) b = $2 + $4 }
        END { print l, t, r - l, b - t }'
}

# A point of the panel that no control covers, between the title and the
# line button: x y.
beside_the_title() {
    local title_left title_top title_width title_height line_left
    read -r title_left title_top title_width title_height < <(place_of title)
    read -r line_left _ < <(place_of lineButton)
    echo $(((title_left + title_width + line_left) / 2)) $((title_top + title_height / 2))
}

# A point of the panel that no control covers, below the quit button: x y.
below_the_quit_button() {
    local quit_left quit_top quit_width quit_height window_height
    read -r quit_left quit_top quit_width quit_height < <(place_of quitButton)
    read -r _ _ _ window_height < <(place_of window)
    echo $((quit_left + quit_width / 2)) $(((quit_top + quit_height + window_height) / 2))
}

# The fields after the id on the line of kind $1 for the id $2.
layout_fields() {
    awk -v kind="$1" -v id="$2" '$1 == kind && $2 == id {
            for (i = 3; i <= NF; ++i) printf "%s%s", $i, i < NF ? " " : "\n"
            found = 1 }
        END { if (!found) { print "the window has no " kind " for " id > "/dev/stderr"; exit 1 } }' \
        <<<"$layout"
}
