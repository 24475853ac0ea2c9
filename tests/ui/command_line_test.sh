#!/usr/bin/env bash
# The command line as a shell user meets it: each row gives the arguments,
# the exit code, the stream that must answer and a line it must hold. The
# program runs on Qt's offscreen platform, so a row that wrongly went on to
# open the window would hang until the timeout and fail.
set -euo pipefail
program=$1
version=$2
export QT_QPA_PLATFORM=offscreen
failures=0

row() {
    local name=$1 expected_code=$2 stream=$3 pattern=$4
    shift 4
    local out err code=0
    out=$(mktemp) err=$(mktemp)
    timeout 10 "$program" "$@" >"$out" 2>"$err" || code=$?
    local answer=$out silent=$err
    [[ $stream == stderr ]] && { answer=$err; silent=$out; }
    if [[ $code != "$expected_code" ]]; then
        echo "FAIL $name: exit code $code, expected $expected_code" >&2
        failures=$((failures + 1))
    elif ! grep -qE -- "$pattern" "$answer" || [[ -s $silent ]]; then
        echo "FAIL $name: expected /$pattern/ on $stream alone; stdout: $(cat "$out"); stderr: $(cat "$err")" >&2
        failures=$((failures + 1))
    fi
    rm -f "$out" "$err"
}

row "help" 0 stdout '^Usage: inscribed-angle \[options\]$' --help
row "help names the projector option" 0 stdout '^  --fit-screen ' --help
row "short help" 0 stdout '^  -v, --version ' -h
row "version" 0 stdout "^inscribed-angle $version\$" --version
row "unknown option" 2 stderr "^inscribed-angle: Unknown option 'projector'\.\$" --projector
row "unknown option shows the usage" 2 stderr '^Usage: inscribed-angle \[options\]$' --projector
row "Qt's help-all is not offered" 2 stderr "Unknown option 'help-all'" --help-all
row "help names the languages" 0 stdout '^  --language <language> +Show the window in this language \(ja, en\)' --help
row "a language it does not speak" 2 stderr "^inscribed-angle: the window does not speak 'fr'; it speaks ja, en\$" --language fr
row "stray argument" 2 stderr "^inscribed-angle: unexpected argument 'lesson\.pdf'\$" lesson.pdf

((failures == 0)) || exit 1
echo "command line test passed"
