# Shared by the install and package tests: source it with the working
# folder it makes ($work) and check_program_identity. The clean-up that ends
# what a test started, and fail, are the private display's own.
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/private_display.sh"

begin_on_private_display

# Starts the program on a private X server and checks that its window is
# the one the desktop entry promises: its window class is the entry's
# StartupWMClass, and it carries an icon, so task bars group it with the
# menu entry and show the icon. $1: the program, $2: its desktop entry,
# $3: a working folder. Prints the first mismatch and fails; sets xvfb_pid
# and program_pid for the caller's clean-up.
check_program_identity() {
    local program=$1 entry=$2 work=$3 window wm_class expected_class
    start_private_display "$work" "$work/xvfb.log" || { echo "Xvfb did not start"; return 1; }
    "$program" >/dev/null 2>"$work/program.log" &
    program_pid=$!
    window=$(program_window) || { echo "no window appeared: $(cat "$work/program.log")"; return 1; }
    expected_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
    wm_class=$(xprop -id "$window" WM_CLASS)
    [[ $wm_class == "WM_CLASS(STRING) = \"$expected_class\", \"$expected_class\"" ]] ||
        { echo "the window's class is '$wm_class', the entry expects '$expected_class'"; return 1; }
    # The icon may reach the server a moment after the window first shows.
    wait_until 50 has_icon "$window" || { echo "the window has no icon"; return 1; }
}
has_icon() { xprop -id "$1" _NET_WM_ICON | grep -q '^_NET_WM_ICON(CARDINAL) = '; }
