#!/usr/bin/env bash
# Runs the real pointer test $1 on a private X server large enough for the
# window at the Qt scale factor $2.
# tests/ui/real_pointer_test.sh build/tests/ui/real_pointer_test 1.5128
set -euo pipefail
source "$(dirname "$0")/../support/private_display.sh"

begin_on_private_display
start_private_display "$work" "$work/xvfb.log" 3840x2160x24 ||
    fail "Xvfb did not start: $(cat "$work/xvfb.log")"
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$2 "$1"
