#!/usr/bin/env bash
# What each job of the set-up asks apt for: `make run` only what building
# and running the program need, `make web` what building the page needs,
# `make test` the test tools and the browser tests' too, and no job
# anything that sets up a printer, which would change a school PC's printing.
# The run set is also what debian/control builds with and depends on.
set -euo pipefail
install_packages=$1
control=$2
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

declare -A lists
for job in run test deb repo web; do
    lists[$job]=$("$install_packages" "$job" --list)
done

run_needs=(cmake g++ make gettext qt6-base-dev qt6-qpa-plugins qt6-wayland qt6-translations-l10n
    fonts-ipafont-gothic fonts-ipafont-mincho)
test_only=(libgtest-dev libbenchmark-dev xvfb xdotool imagemagick cups-daemon cups-client poppler-utils
    shellcheck chromium nodejs lintian mmdebstrap locales)
web_needs=(emscripten python3-fonttools gettext fonts-ipafont-gothic fonts-ipafont-mincho)
for package in "${run_needs[@]}"; do
    for job in run test deb; do
        grep -qx "$package" <<<"${lists[$job]}" || fail "$job does not install $package"
    done
done
for package in "${test_only[@]}"; do
    grep -qx "$package" <<<"${lists[run]}" && fail "run installs the test tool $package"
    grep -qx "$package" <<<"${lists[test]}" || fail "test does not install $package"
done
for package in "${web_needs[@]}"; do
    grep -qx "$package" <<<"${lists[web]}" || fail "web does not install $package"
    grep -qx "$package" <<<"${lists[test]}" || fail "test does not install $package"
done
grep -qx emscripten <<<"${lists[run]}" && fail "run installs the web page's compiler"
for package in debhelper apt-utils gpg; do
    grep -qx "$package" <<<"${lists[run]}" && fail "run installs the packaging tool $package"
    grep -qx "$package" <<<"${lists[repo]}" || fail "repo does not install $package"
done
grep -qx debhelper <<<"${lists[deb]}" || fail "deb does not install debhelper"

# The packages that the field $1 of debian/control names, one a line.
control_field() {
    awk -v field="$1:" '$1 == field { on = 1; sub(/^[^:]*:/, ""); print; next }
        on && /^ / { print; next } { on = 0 }' "$control" |
        tr ',' '\n' | sed 's/([^)]*)//; s/[[:space:]]//g' | grep -v -e '^$' -e '^[$]{' || true
}
build_depends=$(control_field Build-Depends)
run_time=$(control_field Depends; control_field Recommends)
[[ -n $build_depends && -n $run_time ]] || fail "no Build-Depends or Depends in $control"
for package in $build_depends; do
    [[ $package == debhelper-compat ]] && continue
    grep -qx "$package" <<<"${lists[run]}" || fail "run does not install the Build-Depends $package"
done
# g++ and make come with build-essential, which Build-Depends leaves out.
for package in ${lists[run]}; do
    grep -qx "$package" <<<"$build_depends"$'\n'"$run_time"$'\ng++\nmake' ||
        fail "run installs $package, which debian/control neither builds with nor depends on"
done
grep -qx chromium <<<"${lists[web]}" && fail "web installs the browser tests' browser"
# A PDF printer driver adds a queue and makes it the default when none is
# set; the full CUPS brings printer discovery, which adds queues found on
# the network.
for job in run test deb repo web; do
    offenders=$(grep -E '^(printer-driver-.*|cups|cups-browsed|cups-filters)$' <<<"${lists[$job]}" || true)
    [[ -z $offenders ]] || fail "$job installs what configures printers: $offenders"
done

code=0
"$install_packages" lesson 2>/dev/null || code=$?
[[ $code == 2 ]] || fail "an unknown job exits $code, not 2"

((failures == 0)) || exit 1
echo "install-packages test passed"
