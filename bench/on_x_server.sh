#!/usr/bin/env bash
# The measurements that need a real display server, on a private Xvfb, each
# beside its reference in the same run (the machine is shared and noisy: only
# same-run ratios count):
# - the drag step at scale 1 and 2, each step paying for pushing its pixels
#   to the server, against the floor, a plain widget doing the least of the
#   same work; repetitions interleaved, medians;
# - the resident memory over a long drag;
# - an undo and a redo through the window at scale 1 and 2, each paying for
#   its pixels, medians of five runs;
# - start-up to the first frame: from exec until the blue central mark is on
#   the screen, beside a window with one Japanese label and one button and an
#   empty Qt window of the same size until their background is; and the
#   resident memory at that moment; medians of alternating runs.
# bench/on_x_server.sh build
set -euo pipefail
source "$(dirname "$0")/../tests/support/private_display.sh"
source "$(dirname "$0")/../tests/ui/window_layout.sh"

build=$1
drag_repetitions=7
startup_runs=15
begin_on_private_display

# Large enough for the window at scale 2.
start_private_display "$work" "$work/xvfb.log" 2560x1600x24 ||
    fail "Xvfb did not start: $(cat "$work/xvfb.log")"

for scale in 1 2; do
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$build/bench/inscribed_angle_drag_bench" \
        --benchmark_filter='DragStep|Floor' --benchmark_repetitions=$drag_repetitions \
        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
        2>/dev/null | grep -E '^drag step'
done
QT_QPA_PLATFORM=xcb "$build/bench/inscribed_angle_drag_bench" --benchmark_filter=MemoryOverLongDrag \
    2>/dev/null | grep -E '^memory'
for scale in 1 2; do
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$build/bench/inscribed_angle_history_bench" \
        --benchmark_filter=WindowUndoRedo --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true 2>/dev/null | grep -E '^BM_.*_median'
done

# The central mark below O: canvas (425, 335), where the window lays out its
# canvas; the same place for the peers' background.
# A run whose window never showed leaves no figure and is not counted.
WINDOW_LAYOUT_DUMP=$build/tests/ui/window_layout_dump read_window_layout ||
    fail "the window's layout could not be read"
read -r surface_left surface_top _ < <(place_of surface)
mark=($((surface_left + 425)) $((surface_top + 335)))
for _ in $(seq "$startup_runs"); do
    "$build/bench/first_frame" "${mark[@]}" 0000FF "$build/inscribed-angle" 2>/dev/null >>"$work/program" || true
    "$build/bench/first_frame" "${mark[@]}" C0FFC0 "$build/bench/one_label_window" 2>/dev/null >>"$work/label" || true
    "$build/bench/first_frame" "${mark[@]}" C0FFC0 "$build/bench/empty_window" 2>/dev/null >>"$work/empty" || true
done
# The median of column $2 of file $1.
median() { cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# The program's median of column $2 beside its peers', as a line that says
# $1; the files' figures are divided by $4 into the unit $3.
against_peers() {
    awk -v what="$1" -v unit="$3" -v per="$4" -v p="$(median "$work/program" "$2")" \
        -v l="$(median "$work/label" "$2")" -v e="$(median "$work/empty" "$2")" 'BEGIN {
    printf "%s: %.1f %s, %.2f x the one-label window (%.1f %s), %.2f x an empty Qt window (%.1f %s)\n",
        what, p / per, unit, p / l, l / per, unit, p / e, e / per, unit }'
}
against_peers "start-up to the first frame" 1 ms 1
against_peers "memory at the first frame" 2 MiB 1024
