#!/usr/bin/env bash
# The checks CI runs after the test command (scripts/test.sh), each timed, all of them run even when one
# fails; the script fails when any did:
#
#   asan      the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer (the asan preset)
#   tsan      the transport and communication tests under ThreadSanitizer (scripts/tsan-tests.sh)
#   nonroot   the tests that skip themselves as the superuser, run as an ordinary user
#   fuzz      every fuzz target for VTX73_CI_FUZZ_SECONDS (default 60), in parallel
#
#   scripts/ci-checks.sh [step...]        (default: all, in that order)
#
# Installs what the steps need (clang and its runtime for the fuzz targets) the way setup.sh does. Expects
# the dev build in build/ that scripts/test.sh leaves (the non-root step runs its test programs).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
source "$root/scripts/packages.sh"
build=${VTX73_BUILD:-$root/build}
jobs=${VTX73_CI_JOBS:-$(nproc)}


step_asan() {
    cmake --preset asan
    cmake --build --preset asan --parallel "$jobs"
    ctest --preset asan --parallel "$jobs"
}

step_tsan() {
    JOBS=$jobs scripts/tsan-tests.sh
}

# The tests that GTEST_SKIP themselves when geteuid() is 0 (permissions do not bind the superuser, so they
# can only be checked as someone else), found in the sources: one "program:filter" line per test folder,
# the filter naming every such test of the folder.
nonroot_tests() {
    grep -rlE 'geteuid\(\) *== *0' tests --include='*.cpp' | sort | while read -r file; do
        local folder
        folder=$(dirname "${file#tests/}")
        awk -v program="test_${folder//\//_}" '
            /^TEST(_F|_P)?\(/ { split($0, p, /[(), ]+/); name = p[2] "." p[3] }
            /geteuid\(\) *== *0/ && name != "" { print program ":" "*" name "*" }' "$file"
    done | awk -F: '{ f[$1] = f[$1] == "" ? $2 : f[$1] ":" $2 } END { for (p in f) print p ":" f[p] }' | sort
}

step_nonroot() {
    local user=${VTX73_CI_USER:-vtx73ci}
    local run=()
    if [ "$(id -u)" -eq 0 ]; then
        if ! id -u "$user" >/dev/null 2>&1; then
            useradd --create-home --shell /bin/bash "$user"
        fi
        # The user reads the build where it is (its programs name their data by absolute path): every
        # folder above it must let others pass, which a home folder of root does not by default.
        local dir=$build
        while [ "$dir" != / ]; do
            dir=$(dirname "$dir")
            if ! runuser -u "$user" -- test -x "$dir"; then
                echo "letting $user pass through $dir"
                chmod o+x "$dir"
            fi
        done
        run=(runuser -u "$user" --)
    fi
    local failed=0 entries
    entries=$(nonroot_tests)
    if [ -z "$entries" ]; then
        echo "no test skips itself as the superuser: nothing to run" >&2
        return 1
    fi
    while read -r entry; do
        local program=${entry%%:*}
        local filter=${entry#*:}
        local output
        echo "as $(${run[@]+"${run[@]}"} id -un): $program --gtest_filter=$filter"
        if ! output=$(cd /tmp && ${run[@]+"${run[@]}"} env QT_QPA_PLATFORM=offscreen \
            "$build/bin/$program" --gtest_filter="$filter" 2>&1); then
            failed=1
        fi
        echo "$output" | grep -E '^\[ +(OK|FAILED|SKIPPED|PASSED) +\]|Failure' || true
        # Every test of the filter must have run and passed: a skip or a filter that names nothing checks
        # nothing.
        local ran
        ran=$(sed -nE 's/^\[==========\] ([0-9]+) tests? from .* ran\..*/\1/p' <<<"$output")
        if [ -z "$ran" ] || [ "$ran" = 0 ] || ! grep -q "^\[  PASSED  \] $ran tests\?\.$" <<<"$output" ||
            grep -q '^\[  SKIPPED \]' <<<"$output"; then
            echo "$program: not every test of $filter ran and passed" >&2
            failed=1
        fi
    done <<<"$entries"
    return "$failed"
}

step_fuzz() {
    vtx73_install_packages clang libclang-rt-14-dev
    VTX73_FUZZ_JOBS=${VTX73_FUZZ_JOBS:-6} scripts/fuzz.sh "${VTX73_CI_FUZZ_SECONDS:-60}"
}

steps=("$@")
if ((${#steps[@]} == 0)); then
    steps=(asan tsan nonroot fuzz)
fi
results=()
failed=0
for step in "${steps[@]}"; do
    if ! declare -F "step_$step" >/dev/null; then
        echo "unknown step $step (steps: asan tsan nonroot fuzz)" >&2
        exit 2
    fi
    echo "=== $step"
    start=$(date +%s)
    status=0
    # A subshell of its own, so that a failing command ends the step (set -e holds there, which it would
    # not in a function called as the left side of ||) and not the whole run.
    "step_$step" &
    wait $! || status=$?
    elapsed=$(($(date +%s) - start))
    results+=("$(printf '%-8s %-6s %4d s' "$step" "$([ "$status" = 0 ] && echo ok || echo FAILED)" "$elapsed")")
    if [ "$status" != 0 ]; then
        failed=1
    fi
done
echo "=== summary"
printf '%s\n' "${results[@]}"
exit "$failed"
