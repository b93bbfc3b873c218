#!/usr/bin/env bash
# Runs clang-tidy (the checks of the repository's .clang-tidy) over the source files of the build's
# compile_commands.json, in parallel, and prints the findings. The build folder is build/ unless VTX73_BUILD
# says otherwise. The first argument is a pattern of the files to check (every file below src/ when none is
# given: scripts/tidy.sh src/labels); further arguments go to clang-tidy's runner.
set -euo pipefail

VTX73_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VTX73_BUILD=${VTX73_BUILD:-$VTX73_ROOT/build}
JOBS=${JOBS:-6}

if [ ! -f "$VTX73_BUILD/compile_commands.json" ]; then
    echo "No $VTX73_BUILD/compile_commands.json: configure the build first (cmake --preset dev)." >&2
    exit 2
fi
# The generated sources (moc, embedded resources) are not ours to tidy; the sources below src/ are.
pattern=${1:-"$VTX73_ROOT/src/"}
shift || true

runner=$(command -v run-clang-tidy || command -v run-clang-tidy-14 || true)
tidy=$(command -v clang-tidy || command -v clang-tidy-14)
if [ -n "$runner" ]; then
    exec "$runner" -quiet -p "$VTX73_BUILD" -clang-tidy-binary "$tidy" -j "$JOBS" "$@" "$pattern"
fi
# Without run-clang-tidy: one clang-tidy per file, JOBS at a time.
python3 -c 'import json,sys; [print(e["file"]) for e in json.load(open(sys.argv[1]))]' \
    "$VTX73_BUILD/compile_commands.json" | grep -E "$pattern" | sort -u |
    xargs -P "$JOBS" -n 1 "$tidy" -quiet -p "$VTX73_BUILD" "$@"
