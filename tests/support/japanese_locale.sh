#!/usr/bin/env bash
# Makes ja_JP.UTF-8, the locale of a Japanese classroom's desktop, in the
# folder $1 for the tests that run under it (LOCPATH=$1), unless it is there
# already: a locale of the tests' own, from the locales package's sources,
# while the machine's own locales stay as they are.
set -euo pipefail
folder=$1
[[ -f $folder/ja_JP.UTF-8/LC_CTYPE ]] && exit 0
mkdir -p "$folder"
localedef -i ja_JP -f UTF-8 "$folder/ja_JP.UTF-8"
