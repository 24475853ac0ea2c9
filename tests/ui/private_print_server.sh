# shellcheck shell=bash
# Shared by the tests that print through a CUPS scheduler of their own:
# source it, call start_print_server_for_test, and stop_private_print_server
# when the test ends. The scheduler has its own configuration, spool and
# socket under a working folder and no network port, so the machine's
# printers and its default printer are never touched.
source "$(dirname "${BASH_SOURCE[0]}")/../support/processes.sh"

# Starts cupsd under $1 (which must exist) and exports CUPS_SERVER, by which
# the print system's clients reach it; its spool is $1/spool and its logs are
# in $1/log. Returns 1 when the scheduler does not come up. Besides the
# scheduler's own backends it has one of the test's, "keep": a queue whose
# device is keep:DIR writes each document it prints to DIR/job-N.pdf, so no
# printer driver is needed.
start_private_print_server() {
    local work=$1 part
    # The scheduler runs its filters as the lp user, which must reach the spool.
    chmod 755 "$work"
    mkdir -p "$work"/{conf,spool/tmp,state,cache,log,serverbin/backend}
    for part in /usr/lib/cups/*; do
        [[ $part == */backend ]] || ln -s "$part" "$work/serverbin/"
    done
    ln -s /usr/lib/cups/backend/* "$work/serverbin/backend/" 2>/dev/null || true
    cat >"$work/serverbin/backend/keep" <<'BACKEND'
#!/bin/sh
[ $# -eq 0 ] && { echo 'file keep "Unknown" "Keeps each page"'; exit 0; }
cat "${6:-/dev/stdin}" >"${DEVICE_URI#keep:}/job-$1.pdf"
BACKEND
    # A backend owned by root and closed to others runs as root.
    chmod 700 "$work/serverbin/backend/keep"
    # Only the owner reaches the socket, in a folder of its own; whoever
    # reaches it may do anything, so no password is ever asked.
    mkdir -m 700 "$work/socket"
    cat >"$work/conf/cupsd.conf" <<CONF
Listen $work/socket/cups.sock
LogLevel warn
Browsing No
WebInterface No
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cat >"$work/conf/cups-files.conf" <<CONF
ServerRoot $work/conf
RequestRoot $work/spool
TempDir $work/spool/tmp
StateDir $work/state
CacheDir $work/cache
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
Printcap $work/printcap
FileDevice Yes
ServerBin $work/serverbin
CONF
    export CUPS_SERVER="$work/socket/cups.sock"
    PATH="$PATH:/usr/sbin:/sbin" cupsd -f -c "$work/conf/cupsd.conf" -s "$work/conf/cups-files.conf" \
        >"$work/log/cupsd_output" 2>&1 &
    cupsd_pid=$!
    wait_until 100 scheduler_running
}
# lpstat -r succeeds whether or not the scheduler answers; its words tell.
scheduler_running() { [[ $(lpstat -r 2>/dev/null) == "scheduler is running" ]]; }

stop_private_print_server() { stop_process "${cupsd_pid:-}"; }

# Starts the scheduler under $1 for a test, or ends the test with the
# scheduler's messages. Without root the scheduler may lack the rights it
# needs, and the test exits with $2, which ctest counts as skipped; as root
# nothing excuses it, and the test fails.
start_print_server_for_test() {
    start_private_print_server "$1" && return 0
    cat "$1/log/cupsd_output" "$1/log/error_log" >&2 2>/dev/null || true
    if [[ $(id -u) -eq 0 ]]; then
        echo "FAIL: cupsd did not start, although the test runs as root (see its messages above)" >&2
        exit 1
    fi
    echo "SKIPPED: cupsd could not start here without root (see its messages above)" >&2
    exit "$2"
}
