#!/usr/bin/env bash
# Prints the table of what a technician waits for, as measured now on this machine: each row the median of
# its benchmark (Google Benchmark, 5 repetitions) or of timed whole commands, beside the reference it is to
# be read against (the same work with nothing in the way, or the line's own wire time). Run it on a Release
# build with the benchmarks on:
#
#   cmake -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVTX73_BUILD_BENCH=ON
#   cmake --build build-bench
#   bench/perf_table.sh build-bench
set -euo pipefail
BUILD=${1:-$(dirname "$0")/../build-bench}
BIN=$BUILD/bin
export QT_QPA_PLATFORM=offscreen

# The median of benchmark NAME (a regular expression) of program PROGRAM, in its own unit.
median() {
    "$BIN/$1" --benchmark_filter="$2" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_format=csv 2>/dev/null |
        awk -F, -v want="$2" '$1 ~ /_median"?$/ { gsub(/"/, "", $1); printf "%.2f %s", $3, $5; exit }'
}

# The largest of the medians of the benchmarks NAME/... of PROGRAM (one per zoom step), in their unit.
worst() {
    "$BIN/$1" --benchmark_filter="$2" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
        --benchmark_format=csv 2>/dev/null |
        awk -F, '$1 ~ /_median"?$/ { if ($3 + 0 > max) { max = $3 + 0; unit = $5 } } END { printf "%.2f %s", max, unit }'
}

# The median wall time of a whole command, in milliseconds, over RUNS runs.
timed() {
    local runs=$1
    shift
    for _ in $(seq "$runs"); do
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1 || true
        end=$(date +%s%N)
        echo $(((end - start) / 1000))
    done | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f ms", v[int((NR + 1) / 2)] / 1000 }'
}

row() { printf '| %-58s | %-16s | %-28s |\n' "$1" "$2" "$3"; }

echo "Load average: $(cut -d' ' -f1-3 /proc/loadavg)"
row "what" "now" "reference"
row "---" "---" "---"
if [ -x "$BIN/bench_report_view" ]; then
    row "report view rebuild, largest car report, with repaint" "$(median bench_report_view 'BM_ReportViewRebuild$')" \
        "into a detached document: $(median bench_report_view BM_LargestReportIntoDetachedDocument)"
    row "one document change with 7 report views open" "$(median bench_report_view BM_ChangeWithSevenReportViews)" ""
    row "\"Abrir...\" with 7 report views open" "$(median bench_report_view 'BM_OpenWithReportViews/7')" \
        "with none: $(median bench_report_view 'BM_OpenWithReportViews/0')"
fi
if [ -x "$BIN/bench_label_view" ]; then
    row "car label, first paint after a change, worst zoom step" "$(worst bench_label_view 'BM_LabelPaintAfterChange/')" \
        "with its tiles: $(worst bench_label_view 'BM_LabelPaintAndTilesAfterChange/')"
    row "car label, scroll by a line, worst zoom step" "$(worst bench_label_view 'BM_LabelPaintScrolled/')" \
        "rubber band: $(worst bench_label_view 'BM_LabelPaintRubberBand/')"
fi
row "open a job (JobDocument::Open)" "$(median bench_job_file BM_OpenJobDocument)" \
    "read from bytes: $(median bench_job_file BM_ReadFromBytes)"
row "save a job (StoreJob, with its fsyncs)" "$(median bench_job_file BM_StoreJobFile)" \
    "into bytes: $(median bench_job_file BM_StoreIntoBytes)"
row "vtx73ctl --version, whole process" "$(timed 21 "$BIN/vtx73ctl" --version)" "/bin/true: $(timed 21 /bin/true)"
echo
"$(dirname "$0")/send_over_pty.sh" "$BUILD" 1
