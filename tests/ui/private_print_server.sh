# Shared by the scripts that print through a CUPS scheduler of their own:
# source it, then call start_private_print_server. The scheduler has its own
# configuration, spool and socket under a working folder and no network
# port, so the machine's printers and its default printer are never touched.

# Starts cupsd under $1 (which must exist), sets cupsd_pid and exports
# CUPS_SERVER; its spool is $1/spool and its logs are in $1/log. Returns 1
# when the scheduler does not come up.
start_private_print_server() {
    local work=$1
    # The scheduler runs its filters as the lp user, which must reach the spool.
    chmod 755 "$work"
    mkdir -p "$work"/{conf,spool/tmp,state,cache,log}
    # Only the owner reaches the socket, in a folder of its own; whoever
    # reaches it may do anything, so no password is ever asked.
    mkdir -p -m 700 "$work/socket"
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
CONF
    export CUPS_SERVER="$work/socket/cups.sock"
    PATH="$PATH:/usr/sbin:/sbin" cupsd -f -c "$work/conf/cupsd.conf" -s "$work/conf/cups-files.conf" \
        >"$work/log/cupsd_output" 2>&1 &
    cupsd_pid=$!
    for _ in $(seq 100); do lpstat -r >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}
