#!/usr/bin/env bash
# A restless class on the keyboard: bursts of keys at full speed through
# XTEST on a private Xvfb under openbox, into the built program as a user
# starts it. Whatever arrives, the program must either have ended by itself
# with exit code 0 or show its one window, mapped; the window must never go
# while the program runs on.
#
# First the moments that matter, each sent as one burst: Space on 終了 with
# keys for 印刷 right behind it, all waiting for the program together, so
# that they are still on their way to the window when 終了 closes it;
# Space on 印刷, a name and Return, then Space on 終了 while the print holds.
# Then random bursts of the keys a class presses (arrows with and without
# Shift, P, A, B, R, Tab, Space), every other one held until it is all on
# its way; after each, any 「印刷」 window gets Escape, and a program that
# ended is started again. The bursts are seeded; a failure names the seed
# and the burst.
#
# The print server takes connections and never answers, so every print waits
# and then gives up: the keys never reach a file dialog, where they could
# save files and make folders anywhere on the machine.
set -euo pipefail
source "$(dirname "$0")/../support/private_display.sh"
source "$(dirname "$0")/window_layout.sh"

program=$(realpath "$1")
bursts=${2:-40}
seed=${3:-26}
skip_code=77
command -v openbox >/dev/null || { echo "SKIPPED: openbox is not installed" >&2; exit "$skip_code"; }

work=$(mktemp -d)
cleanup() {
    stop_private_display
    stop_silent_server
    rm -rf "$work"
}
trap cleanup EXIT

start_private_display "$work" "$work/xvfb.log" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
start_window_manager "$work/openbox.log" || fail "openbox did not start: $(cat "$work/openbox.log")"
mkdir -p "$work/home"
export HOME="$work/home"
cd "$HOME"

silent="$work/silent-print-server.sock"
start_silent_server "$silent" || fail "the silent print server did not start"
export CUPS_SERVER="$silent"

# Starts the program and gives it the keyboard.
start() {
    launch_program "$program"
    xdotool windowfocus --sync "$window"
}

main_windows_shown() {
    xdotool search --onlyvisible --name '^円周角の定理' 2>/dev/null | wc -l
}

# Within 5 s the program has either ended with exit code 0 or shows its one
# window; $1 says after what. Sets ended when it had ended.
expect_ended_or_shown() {
    ended=
    wait_until 50 ended_or_shown ||
        fail "after $1 the program runs on with $(main_windows_shown) windows on the screen"
    if program_ended; then
        expect_exit_code_0 "$1"
        ended=1
    fi
}
ended_or_shown() { program_ended || [[ $(main_windows_shown) == 1 ]]; }

# Within 10 s the program has ended with exit code 0; $1 says after what.
expect_ended() {
    wait_until 100 program_ended ||
        fail "$1 did not end the program; it runs on with $(main_windows_shown) windows on the screen"
    expect_exit_code_0 "$1"
}

prompt_shown() { xdotool search --onlyvisible --name '^印刷$' >/dev/null 2>&1; }
back_on_the_window() { ! prompt_shown && [[ $(xdotool getwindowfocus) == "$window" ]]; }

# The program's dialogs, answered with Escape.
escape_dialogs() {
    local dialog
    for dialog in $(xdotool search --onlyvisible --name '^印刷$' 2>/dev/null); do
        xdotool windowactivate --sync "$dialog" key Escape 2>/dev/null || true
    done
}

# At start-up the first Tab stop has the focus; Shift+Tab goes round to the
# last stop, the drawing area, and on back through the stops before it.
read_window_layout || fail "the window's layout could not be read"
mapfile -t stops < <(tab_stops)
# The Shift+Tabs that take the focus from the first stop back to the stop $1.
shift_tabs_to() {
    local i keys=()
    for ((i = ${#stops[@]} - 1; i >= 0; --i)); do
        keys+=(shift+Tab)
        [[ ${stops[i]} == "$1" ]] && { echo "${keys[*]}"; return 0; }
    done
    fail "$1 is no Tab stop"
}
read -ra to_quit < <(shift_tabs_to quitButton)
read -ra to_print < <(shift_tabs_to printButton)

# Sends the keys while the program is held still, as a busy moment holds it,
# so that they all wait for it together; one that has just ended is held by
# nothing.
keys_at_once() {
    kill -STOP "$program_pid" 2>/dev/null || true
    xdotool key --delay 0 "$@"
    kill -CONT "$program_pid" 2>/dev/null || true
}

for round in 1 2 3; do
    start
    keys_at_once "${to_quit[@]}" space shift+Tab space p Right
    expect_ended "Space on 終了 with keys for 印刷 behind it (round $round)"
done

start
xdotool key --delay 0 "${to_print[@]}" space
wait_until 50 prompt_shown || fail "no name prompt"
xdotool key --delay 0 t a r o Return
# The print waits for the server, and the focus rests on the window, from
# where Shift+Tab goes round as from the first stop.
wait_until 50 back_on_the_window || fail "the name prompt stayed"
xdotool key --delay 0 "${to_quit[@]}" space
expect_ended "Space on 終了 while the print server holds a print"

RANDOM=$seed
keys=(Up Down Left Right shift+Up shift+Down shift+Left shift+Right p a b r Tab space)
start
for ((burst = 1; burst <= bursts; ++burst)); do
    batch=()
    for ((i = 0; i < 250; ++i)); do batch+=("${keys[RANDOM % ${#keys[@]}]}"); done
    # Every other burst waits for the program whole, as after a busy moment.
    if ((burst % 2)); then keys_at_once "${batch[@]}"; else xdotool key --delay 0 "${batch[@]}"; fi
    escape_dialogs
    expect_ended_or_shown "burst $burst of seed $seed"
    [[ -n $ended ]] && start
done
echo "key burst test passed: $((bursts * 250)) random keys, seed $seed"
