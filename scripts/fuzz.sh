#!/usr/bin/env bash
# Runs the libFuzzer targets of the core for a while and fails on any finding.
#
#   scripts/fuzz.sh <seconds> [target...]      (targets: fuzz_frame_host, fuzz_frame_device, fuzz_job_file,
#                                               fuzz_definition, fuzz_report, fuzz_image; default all)
#
# Configures and builds the fuzz preset (clang, build-fuzz/) when needed, then runs every target in a
# process of its own, at most VTX73_FUZZ_JOBS (default 6) at once, each for <seconds>. Each target starts
# from its seed corpus in tests/fuzz/corpus/<target>/ (only read) and grows a working corpus in
# build-fuzz/fuzz/corpus/<target>/, kept for the next run. A crash, a leak, a sanitizer report or an input
# slower than VTX73_FUZZ_TIMEOUT seconds (default 10) is a finding: its input is written to
# build-fuzz/fuzz/findings/<target>/ (or $VTX73_FUZZ_FINDINGS/<target>/; those of earlier runs are moved
# into its earlier/ folder when the target starts again), the log of the run is
# build-fuzz/fuzz/<target>.log, and the script exits 1. Each target's last statistics line (executions,
# cov:, ft:) is printed at the end. Replay a finding with build-fuzz/bin/<target> <file>.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

all_targets=(fuzz_frame_host fuzz_frame_device fuzz_job_file fuzz_definition fuzz_report fuzz_image)
if (($# < 1)) || ! [[ $1 =~ ^[0-9]+$ ]]; then
    echo "usage: scripts/fuzz.sh <seconds> [target...]" >&2
    echo "targets: ${all_targets[*]}" >&2
    exit 2
fi
seconds=$1
shift
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=("${all_targets[@]}")
fi
for t in "${targets[@]}"; do
    if [ ! -d "tests/fuzz/corpus/$t" ]; then
        echo "unknown target $t (targets: ${all_targets[*]})" >&2
        exit 2
    fi
done

jobs=${VTX73_FUZZ_JOBS:-6}
timeout=${VTX73_FUZZ_TIMEOUT:-10}
build=build-fuzz
work=$build/fuzz
findings=${VTX73_FUZZ_FINDINGS:-$work/findings}

if [ ! -f "$build/build.ninja" ]; then
    cmake --preset fuzz
fi
cmake --build --preset fuzz --target "${targets[@]}"

mkdir -p "$work"
# Sanitizer reports end the run and name the input; a leak counts as much as a crash.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

run_target() {
    local t=$1
    mkdir -p "$work/corpus/$t" "$findings/$t/earlier"
    # A run reports only what it finds itself; what earlier runs found is kept aside.
    find "$findings/$t" -maxdepth 1 -type f -exec mv -t "$findings/$t/earlier" {} +
    local status=0
    "$build/bin/$t" "$work/corpus/$t" "tests/fuzz/corpus/$t" \
        -max_total_time="$seconds" -timeout="$timeout" -print_final_stats=1 \
        -artifact_prefix="$findings/$t/" >"$work/$t.log" 2>&1 || status=$?
    echo "$status" >"$work/$t.status"
}

for t in "${targets[@]}"; do
    rm -f "$work/$t.status"
    while (($(jobs -rp | wc -l) >= jobs)); do
        wait -n || true
    done
    echo "fuzzing $t for ${seconds}s"
    run_target "$t" &
done
wait

failed=0
for t in "${targets[@]}"; do
    status=$(cat "$work/$t.status" 2>/dev/null || echo 99)
    last=$(grep -E '^#[0-9]+' "$work/$t.log" | tail -n 1 || true)
    found=$(find "$findings/$t" -maxdepth 1 -type f | wc -l)
    printf '%-18s exit %-3s findings %-3s %s\n' "$t" "$status" "$found" "$last"
    if [ "$status" != 0 ] || [ "$found" != 0 ]; then
        failed=1
        grep -E 'ERROR|SUMMARY|Test unit written' "$work/$t.log" | sed "s/^/    $t: /" || true
    fi
done
if ((failed)); then
    echo "fuzzing found faults: inputs in $findings, logs in $work" >&2
    exit 1
fi
echo "no findings"
