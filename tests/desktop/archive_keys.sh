# shellcheck shell=bash
# Shared by the tests of the apt repository: signing keys of their own, as
# a school's administrator makes one, in the GnuPG home $GNUPGHOME that the
# caller sets to a folder of its own. GnuPG starts an agent for that home;
# end_archive_keys stops it.

# Makes a key without a passphrase for the name $1 and prints its fingerprint.
make_archive_key() {
    [[ -d $GNUPGHOME ]] || mkdir -m 700 "$GNUPGHOME"
    gpg --batch --quiet --passphrase '' --quick-gen-key "$1 <archive@invalid>" ed25519 sign never 2>/dev/null
    gpg --with-colons --list-secret-keys "$1 <archive@invalid>" 2>/dev/null | awk -F: '/^fpr/ { print $10; exit }'
}

end_archive_keys() {
    [[ -d $GNUPGHOME ]] && gpgconf --kill gpg-agent 2>/dev/null
    return 0
}
