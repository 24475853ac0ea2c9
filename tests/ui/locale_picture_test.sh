#!/usr/bin/env bash
# The window at start-up is one picture whatever the desktop's language: the
# built program, photographed as `make screenshot` photographs it, shows the
# same pixels under C.UTF-8 and under ja_JP.UTF-8, the setting of a Japanese
# classroom's desktop (from LOCPATH, where the tests make it).
set -euo pipefail
program=$1
screenshot="$(dirname "$0")/../../tools/screenshot"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for desktop in C.UTF-8 ja_JP.UTF-8; do
    LANG=$desktop "$screenshot" "$program" "$work/$desktop.png" >/dev/null ||
        { echo "FAIL: the program could not be photographed under $desktop" >&2; exit 1; }
done
differing=$(compare -metric AE "$work/C.UTF-8.png" "$work/ja_JP.UTF-8.png" null: 2>&1 || true)
[[ $differing == 0 ]] || { echo "FAIL: $differing pixels differ between C.UTF-8 and ja_JP.UTF-8" >&2; exit 1; }
echo "locale picture test passed"
