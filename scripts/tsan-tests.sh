#!/usr/bin/env bash
# The communication tests under ThreadSanitizer: configures the tsan preset (build-tsan/, with ccache when
# there is one), builds test_comm, test_comm_modem and test_comm_transport (and the vtx73ctl the transport
# tests start), and runs the three programs side by side with the preset's TSAN_OPTIONS. Exits non-zero when
# a test fails or the sanitizer reports anything. JOBS sets the build's parallel jobs (6).
#
# The transport tests name their own suppressions (tests/comm/transport/tsan.supp: Qt's and GLib's insides
# only). Each program's output is kept in build-tsan/tsan-logs/.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
JOBS=${JOBS:-6}
programs=(test_comm test_comm_modem test_comm_transport)

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake --preset tsan "${launcher[@]}" >/dev/null
cmake --build build-tsan --parallel "$JOBS" --target "${programs[@]}" vtx73ctl definition_files

# The options of the preset's tests, from CMakePresets.json, so that they are written in one place.
TSAN_OPTIONS=$(python3 -c '
import json, sys
presets = json.load(open(sys.argv[1]))["testPresets"]
print(next(p for p in presets if p["name"] == "tsan")["environment"]["TSAN_OPTIONS"])' CMakePresets.json)
export TSAN_OPTIONS
export QT_QPA_PLATFORM=offscreen

logs=build-tsan/tsan-logs
mkdir -p "$logs"
declare -A pids
for program in "${programs[@]}"; do
    (cd build-tsan && "bin/$program" --gtest_color=no) >"$logs/$program.log" 2>&1 &
    pids[$program]=$!
done

failed=0
for program in "${programs[@]}"; do
    status=0
    wait "${pids[$program]}" || status=$?
    reports=$(grep -c 'WARNING: ThreadSanitizer' "$logs/$program.log" || true)
    summary=$(grep -E '^\[  (PASSED|FAILED)  \]' "$logs/$program.log" | head -1 || true)
    echo "$program: exit $status, $reports sanitizer reports, ${summary:-no summary}"
    if [ "$status" -ne 0 ] || [ "$reports" -ne 0 ]; then
        failed=1
        tail -n 60 "$logs/$program.log"
    fi
done
exit "$failed"
