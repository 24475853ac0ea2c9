#!/usr/bin/env bash
# Starts the built program on a private X server under a locale and checks
# that its window at start-up is, pixel for pixel, the picture the README
# shows for that language.
#   startup_screenshot_test.sh PROGRAM LANG PICTURE
set -euo pipefail
source "$(dirname "$0")/../support/private_display.sh"

program=$1
picture=$3
begin_on_private_display
start_private_display "$work" /dev/null || fail "Xvfb did not start"
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=$2
launch_program "$program"
import -window "$window" "$work/shot.png"
differing=$(compare -metric AE "$picture" "$work/shot.png" "$work/difference.png" 2>&1) || true
if [[ $differing != 0 ]]; then
    failure=$PWD/startup_screenshot_failure_${LANG//[^A-Za-z0-9]/_}.png
    cp "$work/shot.png" "$failure"
    fail "under LANG=$LANG the window differs from ${picture##*/} in $differing pixels; kept in $failure"
fi
echo "startup screenshot test passed under LANG=$LANG"
