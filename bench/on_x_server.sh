#!/usr/bin/env bash
# The measurements that need a real display server, on a private Xvfb:
# - the drag-step benchmark at scale 1 and 2, each step paying for pushing its
#   pixels to the server;
# - start-up to the first frame: from exec until the blue central mark is on
#   the screen, beside an empty Qt window of the same size until its
#   background is; medians of alternating runs.
# bench/on_x_server.sh build
set -euo pipefail
source "$(dirname "$0")/../tests/support/private_display.sh"

build=$1
startup_runs=15
begin_on_private_display

# Large enough for the window at scale 2.
start_private_display "$work" "$work/xvfb.log" 2560x1600x24 ||
    fail "Xvfb did not start: $(cat "$work/xvfb.log")"

for scale in 1 2; do
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$build/bench/inscribed_angle_drag_bench" \
        --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_color=false 2>/dev/null | grep -E 'median'
done

# The central mark below O: canvas (425, 335), 18 and 58 pixels into the
# client area; the same place for the peer's background.
# A run whose window never showed leaves no figure and is not counted.
for _ in $(seq "$startup_runs"); do
    "$build/bench/first_frame" 443 393 0000FF "$build/inscribed-angle" 2>/dev/null >>"$work/program" || true
    "$build/bench/first_frame" 443 393 C0FFC0 "$build/bench/empty_window" 2>/dev/null >>"$work/peer" || true
done
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
awk -v p="$(median "$work/program")" -v e="$(median "$work/peer")" 'BEGIN {
    printf "start-up to the first frame: %.1f ms, an empty Qt window %.1f ms: %.2f x (goal at most 1.3 x)\n", p, e, p / e }'
