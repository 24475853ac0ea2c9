# Shared by the tests that look at the built program on a private X server:
# shots of the screen and the canvas pixels in them. Source it after
# tools/private_display.sh; set work, left, top and program_pid, and scale
# where the window is scaled.

# The screen position of the device pixel at the middle of canvas pixel
# ($1, $2)'s block: the canvas starts 18, 58 client pixels into the window.
screen_x() { awk -v l="$left" -v s="${scale:-1}" -v x="$1" 'BEGIN { printf "%d\n", l + int((18 + x + 0.5) * s) }'; }
screen_y() { awk -v t="$top" -v s="${scale:-1}" -v y="$1" 'BEGIN { printf "%d\n", t + int((58 + y + 0.5) * s) }'; }

shoot() { import -window root "$work/shot.png"; }
# The colour of screen pixel ($1, $2) in the last shot, as RRGGBB.
shot_pixel() { convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }
canvas_pixel_is() { [[ $(shot_pixel "$(screen_x "$1")" "$(screen_y "$2")") == "$3" ]]; }

# Canvas pixel ($1, $2) in the last shot is $3; else the test fails with $4.
expect_pixel() {
    canvas_pixel_is "$1" "$2" "$3" ||
        fail "$4: canvas ($1, $2) is $(shot_pixel "$(screen_x "$1")" "$(screen_y "$2")"), expected $3"
}

# The same, shooting again until the program has painted it, for up to 10 s.
wait_for_pixel() {
    wait_until 100 shot_shows "$1" "$2" "$3" || expect_pixel "$@"
}
shot_shows() {
    shoot
    canvas_pixel_is "$@"
}

# A fingerprint of the client area's box ($1, $2) of $3 x $4 pixels (at
# scale 1) in the last shot.
client_box() {
    convert "$work/shot.png" -crop "$3x$4+$((left + $1))+$((top + $2))" +repage -format '%#' info:
}
# After a new shot, the box differs from the fingerprint $5.
box_differs() {
    shoot
    [[ $(client_box "$1" "$2" "$3" "$4") != "$5" ]]
}

# The program ends by itself within 5 s, with exit code 0; $1 says after what.
expect_program_ends() {
    wait_until 50 program_ended || fail "the program did not end after $1"
    local status=0
    wait "$program_pid" || status=$?
    program_pid=
    [[ $status == 0 ]] || fail "the program ended with exit code $status after $1"
}
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
