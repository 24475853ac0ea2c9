#!/usr/bin/env bash
# Prints through a private CUPS scheduler whose queues take the page, refuse
# it, hold it, print it slowly or lose it after taking it, and runs the print system test
# against them. As root it also
# gives the test a small tmpfs of its own, in a mount namespace of its own, to
# fill up: the machine's mounts never change. Where the scheduler cannot
# start, the test fails as root; elsewhere it says so and exits with
# skip_code.
set -euo pipefail
source "$(dirname "$0")/private_print_server.sh"

test_program=$1
skip_code=77
export PATH="$PATH:/usr/sbin:/sbin"

work=$(mktemp -d)
cleanup() {
    # A test may leave the scheduler stopped, and a stopped one ends only
    # once it goes on.
    [[ -n ${cupsd_pid:-} ]] && kill -CONT "$cupsd_pid" 2>/dev/null
    stop_private_print_server
    rm -rf "$work"
}
trap cleanup EXIT

for tool in cupsd lpadmin lpstat cupsreject cupsdisable pdfinfo; do
    command -v "$tool" >/dev/null ||
        { echo "FAIL: $tool is missing; tools/install-packages installs it" >&2; exit 1; }
done
start_print_server_for_test "$work" "$skip_code"

# Raw queues that write into nothing: no driver or backend takes part.
for queue in accepting rejecting stopped; do
    lpadmin -p "$queue" -E -v file:///dev/null -m raw 2>>"$work/log/lpadmin" ||
        { cat "$work/log/lpadmin" >&2; echo "FAIL: could not add the queue $queue" >&2; exit 1; }
done
cupsreject -r "closed for the test" rejecting
cupsdisable -r "paper jam in the test" stopped
# A printer that takes the job and fails a few seconds later; the queue then
# aborts the job, as a school's queue set to abort-job does.
cat >"$work/serverbin/backend/failing" <<'BACKEND'
#!/bin/sh
[ $# -eq 0 ] && { echo 'file failing "Unknown" "Fails after a while"'; exit 0; }
cat "${6:-/dev/stdin}" >/dev/null
sleep 2
echo "ERROR: out of paper in the test" >&2
exit 1
BACKEND
chmod 700 "$work/serverbin/backend/failing"
lpadmin -p failing -E -v failing:/ -m raw -o printer-error-policy=abort-job 2>>"$work/log/lpadmin" ||
    { cat "$work/log/lpadmin" >&2; echo "FAIL: could not add the queue failing" >&2; exit 1; }
# A printer that takes its time over every page, so that a job stays under
# way while the test makes the scheduler forget it.
cat >"$work/serverbin/backend/slow" <<'BACKEND'
#!/bin/sh
[ $# -eq 0 ] && { echo 'file slow "Unknown" "Takes its time"'; exit 0; }
cat "${6:-/dev/stdin}" >/dev/null
sleep 60
BACKEND
chmod 700 "$work/serverbin/backend/slow"
lpadmin -p slow -E -v slow:/ -m raw 2>>"$work/log/lpadmin" ||
    { cat "$work/log/lpadmin" >&2; echo "FAIL: could not add the queue slow" >&2; exit 1; }
unset LPDEST PRINTER
# The test stops the scheduler for a while to play a print server that does
# not answer.
export PRINT_SYSTEM_SPOOL="$work/spool" PRINT_SYSTEM_PID="$cupsd_pid" HOME="$work" QT_QPA_PLATFORM=offscreen
mkdir -p "$work/small"

if [[ $(id -u) -eq 0 ]] && unshare --mount --propagation private true 2>/dev/null; then
    # shellcheck disable=SC2016 # the inner shell expands its own arguments
    unshare --mount --propagation private bash -c '
        mount -t tmpfs -o size=4m inscribed-angle-test "$1" && SMALL_TMPFS="$1" "$2"' \
        _ "$work/small" "$test_program"
else
    "$test_program"
fi
