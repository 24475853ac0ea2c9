#!/usr/bin/env bash
# Every shell script of the source tree $1 passes shellcheck, following the
# files that it sources (.shellcheckrc): each *.sh file and each file that
# starts with a shell's #! line. Build trees and Node's packages are not the
# project's own.
set -euo pipefail
root=$1
command -v shellcheck >/dev/null ||
    { echo "FAIL: shellcheck is missing; tools/install-packages test installs it" >&2; exit 1; }
cd "$root"

scripts=()
while IFS= read -r -d '' file; do
    if [[ $file == *.sh ]] || head -n 1 "$file" | grep -aqE '^#!.*[/ ](ba)?sh( |$)'; then
        scripts+=("$file")
    fi
done < <(find . \( -name .git -o -name node_modules -o -type d -exec test -e '{}/CMakeCache.txt' \; \) -prune \
    -o -type f -print0 | sort -z)
[[ ${#scripts[@]} -gt 0 ]] || { echo "FAIL: no shell script found under $root" >&2; exit 1; }

shellcheck "${scripts[@]}"
echo "shellcheck test passed: ${scripts[*]}"
