#!/usr/bin/env bash
# Installs the build into a folder of its own, as `make install` does with
# DESTDIR, and checks what a desktop finds there: the program, a valid desktop
# entry, a valid metainfo file, the icon in every size, a manual page that
# renders, and an installed program whose window carries its identity.
set -euo pipefail
source "$(dirname "$0")/program_identity.sh"
begin_on_private_display

build=$1
app_id=$2

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log" ||
    fail "cmake --install failed: $(cat "$work/install.log")"
root=$work/root/usr
entry=$root/share/applications/$app_id.desktop
metainfo=$root/share/metainfo/$app_id.metainfo.xml
expected=(
    "$root/bin/inscribed-angle" "$entry" "$metainfo"
    "$root/share/icons/hicolor/scalable/apps/$app_id.svg"
    "$root/share/man/man1/inscribed-angle.1" "$root/share/man/ja/man1/inscribed-angle.1"
)
for size in 16 24 32 48 64 128 256; do
    expected+=("$root/share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
for file in "${expected[@]}"; do
    [[ -s $file ]] || fail "${file#"$work/root"} was not installed"
done

desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qx "Icon=$app_id" "$entry" || fail "the desktop entry does not name the icon $app_id"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" ||
    fail "the metainfo is not valid: $(cat "$work/appstream.log")"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"

# The English manual page and the Japanese one beside it, each with its
# sections and without a warning of the formatter.
for page in "man1 NAME SYNOPSIS DESCRIPTION OPTIONS" "ja/man1 名前 書式 説明 オプション"; do
    read -r folder sections <<<"$page"
    manual=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l \
        "$root/share/man/$folder/inscribed-angle.1" 2>&1) ||
        fail "the manual page in $folder does not render: $manual"
    grep -q "warning" <<<"$manual" && fail "the manual page in $folder renders with warnings: $manual"
    for section in $sections; do
        grep -q "^$section" <<<"$manual" || fail "the manual page in $folder has no $section section"
    done
    grep -q -- "--language" <<<"$manual" || fail "the manual page in $folder does not tell --language"
done

check_program_identity "$entry" "$root/bin/inscribed-angle"
echo "install test passed"
