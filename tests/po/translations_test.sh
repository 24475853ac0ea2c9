#!/usr/bin/env bash
# The translations: every PO file passes msgfmt --check, po/LINGUAS lists
# every one of them, and every source text of the program, as the
# translators' template has them, has a translation in every language
# shipped. A text without one fails, named.
#   translations_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The source texts that msgcmp's messages point at, one a line.
untranslated() {
    grep -E '^[^:]+:[0-9]+: this message is (untranslated|used but not defined)' "$1" |
        while IFS=: read -r file line _; do
            awk -v at="$line" '/^msgid / { text = $0 } NR == at { print text; exit }' "$file"
        done
}

mapfile -t shipped < <(grep -v '^#' "$source_dir/po/LINGUAS" | grep -v '^[[:space:]]*$')
for file in "$source_dir"/po/*.po; do
    language=$(basename "$file" .po)
    msgfmt --check -o /dev/null "$file" 2>"$work/msgfmt.log" ||
        fail "po/$language.po does not pass msgfmt --check: $(cat "$work/msgfmt.log")"
    printf '%s\n' "${shipped[@]}" | grep -qx "$language" ||
        fail "po/$language.po is not in po/LINGUAS, so the build does not compile it in"
done

"$source_dir/tools/translation-template" "$work/template.pot" 2>"$work/xgettext.log" ||
    fail "the template could not be made: $(cat "$work/xgettext.log")"
for language in "${shipped[@]}"; do
    if [[ ! -f $source_dir/po/$language.po ]]; then
        fail "po/LINGUAS lists $language, but there is no po/$language.po"
        continue
    fi
    # msgcmp points at the source text of each message that the catalogue
    # lacks, or has untranslated or fuzzy, in whichever file holds it.
    msgcmp "$source_dir/po/$language.po" "$work/template.pot" >"$work/msgcmp.log" 2>&1 ||
        fail "po/$language.po does not translate every text:
$(untranslated "$work/msgcmp.log")"
done
((failures == 0)) || exit 1
echo "translations test passed: ${shipped[*]}"
