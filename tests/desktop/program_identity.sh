# shellcheck shell=bash
# Shared by the tests that start the installed or unpacked program on a
# private display: source it, call begin_on_private_display (see
# private_display.sh), then check_program_identity.
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_display.sh"

# Starts the program, the command that follows the desktop entry $1, on a
# private X server and checks that its window is the one the entry promises:
# its window class is the entry's StartupWMClass, and it carries an icon, so
# task bars group it with the menu entry and show the icon. The first
# mismatch fails the test.
check_program_identity() {
    local entry=$1 wm_class expected_class
    shift
    start_private_display "$work" "$work/xvfb.log" || fail "Xvfb did not start"
    launch_program "$@"
    expected_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
    wm_class=$(xprop -id "$window" WM_CLASS)
    [[ $wm_class == "WM_CLASS(STRING) = \"$expected_class\", \"$expected_class\"" ]] ||
        fail "the window's class is '$wm_class', the entry expects '$expected_class'"
    # The icon may reach the server a moment after the window first shows.
    wait_until 50 has_icon "$window" || fail "the window has no icon"
}
has_icon() { xprop -id "$1" _NET_WM_ICON | grep -q '^_NET_WM_ICON(CARDINAL) = '; }
