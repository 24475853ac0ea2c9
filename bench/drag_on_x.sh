#!/usr/bin/env bash
# The drag-step benchmark on a private X server, at scale 1 and 2, so that
# every step also pays for pushing its pixels to a real display server.
# bench/drag_on_x.sh build/bench/inscribed_angle_drag_bench
set -euo pipefail
source "$(dirname "$0")/../tools/private_display.sh"

bench=$1
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Large enough for the window at scale 2.
start_private_display "$work" "$work/xvfb.log" 2560x1600x24 ||
    { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
for scale in 1 2; do
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$bench" --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_color=false 2>/dev/null |
        grep -E 'median'
done
