#!/usr/bin/env bash
# Run by fresh_system_test.sh inside mmdebstrap, with the new system's root
# $1, the test's folder $2 (its signed folder repo/) and the program's
# desktop id $3: first what the README tells a school's administrator to do
# on each PC, then the program's start from its desktop entry, on a private
# X server, which the program reaches through its abstract socket.
set -euo pipefail
source "$(dirname "$0")/program_identity.sh"

root=$1
work=$2
app_id=$3
trap stop_private_display EXIT
in_system() { chroot "$root" "$@"; }

cp -r "$work/repo" "$root/srv/inscribed-angle"
install -m 644 "$work/repo/archive-key.asc" "$root/etc/apt/keyrings/inscribed-angle.asc"
echo "deb [signed-by=/etc/apt/keyrings/inscribed-angle.asc] file:/srv/inscribed-angle ./" \
    >"$root/etc/apt/sources.list.d/inscribed-angle.list"
before=$(in_system dpkg-query -W | wc -l)
in_system apt-get update -q >"$work/update.log" 2>&1 || fail "apt-get update: $(cat "$work/update.log")"
in_system apt-get install -y -q inscribed-angle >"$work/install.log" 2>&1 ||
    fail "apt-get install: $(cat "$work/install.log")"
echo $(($(in_system dpkg-query -W | wc -l) - before)) >"$work/installed"
# Nothing that the program pulls in may set up printers on a school's PC.
printing=$(in_system dpkg-query -W -f "\${Package}\n" | grep -E '^(cups|cups-daemon|cups-browsed|printer-driver-.*)$' || true)
[[ -z $printing ]] || fail "installing the program brings $printing"

entry=$root/usr/share/applications/$app_id.desktop
read -ra command <<<"$(sed -n 's/^Exec=//p' "$entry" | head -n 1)"
check_program_identity "$entry" chroot "$root" "${command[@]}"
