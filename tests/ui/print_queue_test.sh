#!/usr/bin/env bash
# Prints from the built program to a real print queue and checks the page
# that comes out. A private CUPS scheduler (its own configuration, spool and
# socket, no network port) serves one raw queue as the default, whose backend
# of the test's own keeps each document it prints; the program runs on its
# own X server, where the print button is clicked and a name typed into the
# prompt with the real keyboard and pointer. Nothing of the machine's own printing is used or
# touched: no driver, no queue, no file outside the test's folder.
#
# The scheduler has to run as root to run a backend of its own.
# Elsewhere the test says so and exits with skip_code, which ctest reports as
# skipped; as root, a scheduler that does not start fails the test.
set -euo pipefail
source "$(dirname "$0")/../support/private_display.sh"
source "$(dirname "$0")/private_print_server.sh"
source "$(dirname "$0")/window_layout.sh"

program=$1
skip_code=77
name="Taro Yamada"
export PATH="$PATH:/usr/sbin:/sbin"

skip() {
    echo "SKIPPED: $*" >&2
    exit "$skip_code"
}

fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/log/* "$work/program.log"; do
        [[ -s $log ]] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
    done
    exit 1
}

[[ $(id -u) -eq 0 ]] ||
    skip "the print queue test starts its own cupsd, which must run as root; run it as root"
for tool in cupsd lpadmin lpstat pdfinfo pdftoppm Xvfb xdotool convert; do
    command -v "$tool" >/dev/null ||
        { echo "FAIL: $tool is missing; tools/install-packages test installs it" >&2; exit 1; }
done

# The machine's own printers, to show at the end that the test left them
# as they were.
system_printers() { env -u CUPS_SERVER lpstat -d -p 2>&1 || true; }
printers_before=$(system_printers)

work=$(mktemp -d)
cleanup() {
    stop_private_display
    stop_private_print_server
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work"/{pdf,home}
start_print_server_for_test "$work" "$skip_code"

queue=inscribed_angle_pdf
# A queue without a driver passes the program's PDF through untouched.
lpadmin -p "$queue" -E -v "keep:$work/pdf" -m raw 2>>"$work/log/lpadmin" ||
    fail "could not add the file printer"
lpadmin -d "$queue" 2>>"$work/log/lpadmin" || fail "could not make the file printer the default"

start_private_display "$work" "$work/log/xvfb" || fail "Xvfb did not start"
unset LPDEST PRINTER

# A home of its own, so no lpoptions of the machine's user choose another
# default printer.
launch_program env HOME="$work/home" "$program"
# The print system's library comes with the first print, not with the window.
if grep -q libcups "/proc/$program_pid/maps"; then
    fail "the print system's library was loaded before anything was printed"
fi
read -r left top _ < <(client_area "$window")
read_window_layout || fail "the window's layout could not be read"
read -r print_x print_y < <(click_point_of printButton)
xdotool mousemove $((left + print_x)) $((top + print_y)) click 1
prompt=$(wait_until 100 visible_window --name '^印刷$') ||
    fail "the name prompt did not appear"
xdotool windowfocus --sync "$prompt"
xdotool type --delay 20 "$name"
xdotool key Return

# The page has come out once the job is complete and its PDF is written.
pdf=
for _ in $(seq 300); do
    if [[ -n $(lpstat -W completed -o "$queue" 2>/dev/null) ]]; then
        pdf=$(find "$work/pdf" -name '*.pdf' -size +0 | head -n 1)
        [[ -n $pdf ]] && break
    fi
    sleep 0.1
done
[[ -n $pdf ]] || fail "no PDF came out of the print queue: $(lpstat -o -p "$queue" 2>&1)"

pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
[[ $pages == 1 ]] || fail "the print-out has $pages pages"

pdftoppm -r 100 -png -singlefile "$pdf" "$work/page"
page="$work/page.png"
read -r sheet_width sheet_height <<<"$(identify -format '%w %h' "$page")"
# A landscape page reaches the printer's portrait sheet turned a quarter turn
# anticlockwise, as the IPP landscape orientation asks; turn it back to read it.
if ((sheet_height > sheet_width)); then
    convert "$page" -rotate 90 "$work/upright.png"
    page="$work/upright.png"
fi

# The window's image is everything that is not paper white: its edges are
# all pale green panel.
read -r box_w box_h box_x box_y <<<"$(convert "$page" -fuzz 2% -format '%@' info: | tr 'x+' '  ')"
read -r _ _ window_w window_h < <(place_of window)
awk -v w="$box_w" -v h="$box_h" -v ww="$window_w" -v wh="$window_h" \
    'BEGIN { r = (w / h) / (ww / wh); exit !(w > h && r > 0.98 && r < 1.02) }' ||
    fail "the window's image on the page is ${box_w}x${box_h}, not the landscape window"

# Page pixel of client-area point (x, y).
page_x() { echo $((box_x + $1 * box_w / window_w)); }
page_y() { echo $((box_y + $1 * box_h / window_h)); }
expect_colour() {
    local hex r g b
    hex=$(convert "$page" -format "%[hex:p{$(page_x "$1"),$(page_y "$2")}]" info: | cut -c1-6)
    r=$((16#${hex:0:2})) g=$((16#${hex:2:2})) b=$((16#${hex:4:2}))
    case $3 in
    palegreen) ((r >= 0xB8 && r <= 0xC8 && g >= 0xF0 && b >= 0xB8 && b <= 0xC8)) ;;
    blue) ((r < 40 && g < 40 && b > 215)) ;;
    esac || fail "$4: client point ($1, $2) is $hex on the page, not $3"
}
read -r bare_x bare_y < <(beside_the_title)
expect_colour "$bare_x" "$bare_y" palegreen "the panel between the title and the buttons"
read -r bare_x bare_y < <(below_the_quit_button)
expect_colour "$bare_x" "$bare_y" palegreen "the panel below the quit button"
read -r surface_x surface_y _ < <(place_of surface)
expect_colour $((surface_x + 425)) $((surface_y + 335)) blue "the blue central mark below O"

# The name label sits at canvas (8, 8): its text must be dark on the page.
name_at="$(page_x $((surface_x + 8)))+$(page_y $((surface_y + 8)))"
darkest=$(convert "$page" -crop "$((box_w * 150 / window_w))x$((box_h * 20 / window_h))+$name_at" \
    -colorspace Gray -format '%[fx:int(255 * minima)]' info:)
((darkest < 80)) || fail "the name does not show on the page (darkest grey $darkest)"

[[ $(system_printers) == "$printers_before" ]] ||
    fail "the machine's printers changed: before: $printers_before; after: $(system_printers)"

echo "print queue test passed: one landscape page from $queue with the window and the name"
