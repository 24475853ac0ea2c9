#!/usr/bin/env bash
# A school PC that has only a minimal Debian $1 (bookworm, trixie), as
# mmdebstrap's minbase variant makes it (debootstrap's minbase, in a mount
# namespace of its own, so nothing stays mounted): the administrator's steps
# of the README put the program on it from a signed folder that `make repo`
# wrote, and the installed program starts from its desktop entry
# (in_fresh_system.sh does both inside). The system lives in a temporary
# folder that mmdebstrap removes itself. Skipped, with the reason, where the
# Debian mirror cannot be reached or there is no root.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/archive_keys.sh"

release=$1
package=$2
make_repo=$3
app_id=$4
mirror=http://deb.debian.org/debian
skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[[ $(id -u) -eq 0 ]] || skip "making a Debian system needs root"
work=$(mktemp -d)
export GNUPGHOME=$work/gnupg
trap 'end_archive_keys; rm -rf "$work"' EXIT
timeout 30 /usr/lib/apt/apt-helper download-file "$mirror/dists/$release/InRelease" "$work/InRelease" \
    >/dev/null 2>&1 || skip "the Debian mirror $mirror cannot be reached for $release"

key=$(make_archive_key "school archive")
"$make_repo" "$work/repo" "$package" "$key" >/dev/null
end_archive_keys
start=$SECONDS
# A download that breaks off is tried again, in mmdebstrap and in the new
# system's apt alike.
mmdebstrap --mode=unshare --variant=minbase --aptopt='Acquire::Retries "3"' \
    --customize-hook="\"$here/in_fresh_system.sh\" \"\$1\" \"$work\" $app_id" \
    "$release" /dev/null "$mirror" >"$work/mmdebstrap.log" 2>&1 ||
    fail "the program does not install or start on $release: $(tail -n 40 "$work/mmdebstrap.log")"
echo "$release: $(cat "$work/installed") packages installed with the program; $((SECONDS - start)) s in all"
echo "fresh system test passed"
