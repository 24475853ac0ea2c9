#!/usr/bin/env bash
# Checks the Debian package that `make deb` builds from debian/, as a Debian
# maintainer and apt would see it: lintian's verdict, its control fields, the
# run-time packages it depends on (the fonts among them: without them every
# caption is boxes), its files, and a program that starts once the package
# is unpacked.
set -euo pipefail
source "$(dirname "$0")/program_identity.sh"
begin_on_private_display

package=$1
app_id=$2
version=$3
[[ -s $package ]] || fail "no package $package: do debian/changelog and CMakeLists.txt give one version?"

# Errors and warnings, and the hardening and stripping that lintian reports
# only as information.
lintian --display-info --fail-on none "$package" >"$work/lintian.log" 2>&1 ||
    fail "lintian did not run: $(cat "$work/lintian.log")"
findings=$(grep -E '^[EW]: |^I: .*(hardening-|binary-has-unneeded-section)' "$work/lintian.log" || true)
[[ -z $findings ]] || fail "lintian finds: $findings"

field() { dpkg-deb -f "$package" "$1"; }
[[ $(field Package) == inscribed-angle ]] || fail "the package is called '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "the package's version is '$(field Version)'"
depends=$(field Depends)
for needed in fonts-ipafont-gothic fonts-ipafont-mincho qt6-qpa-plugins libqt6widgets6 libcups2; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
grep -q qt6-wayland <<<"$(field Recommends)" || fail "Recommends lacks qt6-wayland"

contents=$(dpkg-deb -c "$package" | awk '{print $NF}')
for file in ./usr/bin/inscribed-angle "./usr/share/applications/$app_id.desktop" \
    "./usr/share/metainfo/$app_id.metainfo.xml" "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "./usr/share/icons/hicolor/48x48/apps/$app_id.png" ./usr/share/man/man1/inscribed-angle.1.gz \
    ./usr/share/man/ja/man1/inscribed-angle.1.gz \
    ./usr/share/doc/inscribed-angle/copyright ./usr/share/doc/inscribed-angle/changelog.gz; do
    grep -qx -- "$file" <<<"$contents" || fail "the package lacks $file"
done

dpkg -x "$package" "$work/root"
[[ $("$work/root/usr/bin/inscribed-angle" --version) == "inscribed-angle $version" ]] ||
    fail "the unpacked program does not report version $version"
check_program_identity "$work/root/usr/share/applications/$app_id.desktop" "$work/root/usr/bin/inscribed-angle"
echo "package test passed"
