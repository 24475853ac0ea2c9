#!/usr/bin/env bash
# Builds the Debian package from the build, as `make deb` does, and checks
# it as apt would see it: its control fields, the run-time packages it
# depends on (the fonts among them: without them every caption is boxes),
# its files, and a program that starts once the package is unpacked.
set -euo pipefail
source "$(dirname "$0")/program_identity.sh"
begin_on_private_display

build=$1
app_id=$2
version=$3

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
package=$work/package/inscribed-angle_${version}_$(dpkg --print-architecture).deb
[[ -s $package ]] || fail "no package $(basename "$package"): $(ls "$work/package")"

field() { dpkg-deb -f "$package" "$1"; }
[[ $(field Package) == inscribed-angle ]] || fail "the package is called '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "the package's version is '$(field Version)'"
depends=$(field Depends)
for needed in fonts-ipafont-gothic fonts-ipafont-mincho qt6-qpa-plugins libqt6widgets6 libqt6printsupport6 \
    libcups2; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
grep -q qt6-wayland <<<"$(field Recommends)" || fail "Recommends lacks qt6-wayland"

contents=$(dpkg-deb -c "$package" | awk '{print $NF}')
for file in ./usr/bin/inscribed-angle "./usr/share/applications/$app_id.desktop" \
    "./usr/share/metainfo/$app_id.metainfo.xml" "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "./usr/share/icons/hicolor/48x48/apps/$app_id.png" ./usr/share/man/man1/inscribed-angle.1 \
    ./usr/share/doc/inscribed-angle/copyright; do
    grep -qx -- "$file" <<<"$contents" || fail "the package lacks $file"
done

dpkg -x "$package" "$work/root"
[[ $("$work/root/usr/bin/inscribed-angle" --version) == "inscribed-angle $version" ]] ||
    fail "the unpacked program does not report version $version"
check_program_identity "$work/root/usr/bin/inscribed-angle" "$work/root/usr/share/applications/$app_id.desktop"
echo "package test passed"
