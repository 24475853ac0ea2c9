#!/usr/bin/env bash
# The apt repository that `make repo` writes, as the PCs of a school use
# it: apt takes the signed folder and fetches the program from it, and
# refuses a folder whose index was changed, that another key signed, or
# that nobody signed. apt runs with a set-up, state and cache of its own in
# a temporary folder (the machine's own apt set-up is never read for
# sources nor written), and the fetched package is unpacked and started
# there, not installed.
set -euo pipefail
here=$(dirname "$0")
source "$here/program_identity.sh"
source "$here/archive_keys.sh"

package=$1
make_repo=$2
app_id=$3
version=$4

work=$(mktemp -d)
export GNUPGHOME=$work/gnupg
trap 'stop_private_display; end_archive_keys; rm -rf "$work"' EXIT

school_key=$(make_archive_key "school archive")
other_key=$(make_archive_key "another archive")
"$make_repo" "$work/repo" "$package" "$school_key" >/dev/null
cp "$work/repo/archive-key.asc" "$work/school-key.asc"

# A PC that trusts the school's key for the folder $2, its apt set-up in
# the folder $1.
set_up_pc() {
    mkdir -p "$1"/etc/{apt.conf.d,preferences.d,sources.list.d,trusted.gpg.d} \
        "$1"/state/lists/partial "$1"/cache/archives/partial
    echo "deb [signed-by=$work/school-key.asc] file:$2 ./" >"$1/etc/sources.list"
}
pc_apt() {
    local pc=$1
    shift
    apt-get -q -o Dir::Etc="$pc/etc" -o Dir::State="$pc/state" -o Dir::Cache="$pc/cache" \
        -o APT::Sandbox::User=root "$@"
}
candidate() {
    apt-cache -o Dir::Etc="$1/etc" -o Dir::State="$1/state" -o Dir::Cache="$1/cache" \
        policy inscribed-angle | awk '/Candidate:/ { print $2 }'
}

set_up_pc "$work/pc" "$work/repo"
pc_apt "$work/pc" update >"$work/update.log" 2>&1 || fail "apt refuses the signed folder: $(cat "$work/update.log")"
! grep -q '^[WE]:' "$work/update.log" || fail "apt warns about the signed folder: $(cat "$work/update.log")"
[[ $(candidate "$work/pc") == "$version" ]] || fail "apt offers '$(candidate "$work/pc")', not $version"
mkdir "$work/download"
(cd "$work/download" && pc_apt "$work/pc" download inscribed-angle) >"$work/download.log" 2>&1 ||
    fail "apt cannot fetch the package: $(cat "$work/download.log")"
dpkg -x "$work/download/inscribed-angle_${version}_$(dpkg --print-architecture).deb" "$work/root"
check_program_identity "$work/root/usr/share/applications/$app_id.desktop" "$work/root/usr/bin/inscribed-angle"
stop_private_display

# Each row: what differs from the folder above, and what apt says of it.
refused=(
    "tampered_index|a changed version in Packages|Hash Sum mismatch"
    "another_key|signed by another key|NO_PUBKEY"
    "unsigned|not signed|is not signed"
)
tamper() {
    case $1 in
    tampered_index) sed -i "s/^Version: $version\$/Version: $version.1/" "$2/Packages" ;;
    another_key) "$make_repo" "$2" "$package" "$other_key" >/dev/null ;;
    unsigned) "$make_repo" "$2" "$package" >/dev/null ;;
    esac
}
for row in "${refused[@]}"; do
    IFS='|' read -r name what message <<<"$row"
    cp -r "$work/repo" "$work/$name"
    tamper "$name" "$work/$name"
    set_up_pc "$work/pc-$name" "$work/$name"
    if pc_apt "$work/pc-$name" update >"$work/$name.log" 2>&1; then
        fail "$name: apt takes a folder $what: $(cat "$work/$name.log")"
    fi
    grep -q "$message" "$work/$name.log" || fail "$name: apt does not say '$message': $(cat "$work/$name.log")"
    [[ -z $(candidate "$work/pc-$name") || $(candidate "$work/pc-$name") == "(none)" ]] ||
        fail "$name: apt offers $(candidate "$work/pc-$name") from a folder $what"
done
echo "repository test passed"
