#!/usr/bin/env bash
# Times "send configuration" plus its read-back (vtx73ctl send --verify) against a simulator that answers at
# the real 19200-baud byte rate over a pseudo-terminal, and prints the ratio of the measured time to the wire
# time of every byte of every frame in both directions (10 bits per byte at 19200 baud). The simulator paces
# both directions, as a controller's serial port does: the configurator's bytes reach it as they would have
# crossed the line, and its answers go back at the same rate. A second figure leaves out the start of the
# process (a run of `vtx73ctl --version`), so what remains is the protocol's own share.
#
#   bench/send_over_pty.sh [BUILD_DIR] [EQUIPMENT]
set -euo pipefail
BUILD=${1:-$(dirname "$0")/../build}
EQUIPMENT=${2:-1}
CTL=$BUILD/bin/vtx73ctl
WORK=$(mktemp -d)
trap 'exec 3>&- 2>/dev/null; rm -rf "$WORK"' EXIT

mkfifo "$WORK/in"
"$CTL" simulate --pty --pace --trace --equipment "$EQUIPMENT" <"$WORK/in" >"$WORK/out" 2>"$WORK/err" &
SIM=$!
exec 3>"$WORK/in" # the simulator serves until its input closes
for _ in $(seq 100); do [ -s "$WORK/out" ] && break; sleep 0.05; done
PTY=$(head -n 1 "$WORK/out")
"$CTL" new -o "$WORK/job.e73" >/dev/null

BOOT_START=$(date +%s.%N)
"$CTL" --version >/dev/null
BOOT_END=$(date +%s.%N)

START=$(date +%s.%N)
"$CTL" send --port "$PTY" --equipment "$EQUIPMENT" --code 1234 --yes --verify "$WORK/job.e73" 2>/dev/null
END=$(date +%s.%N)

exec 3>&-
wait "$SIM" || true
STATS=$(grep 'bytes in' "$WORK/err" | tail -n 1)
IN=$(sed -E 's/.* ([0-9]+) bytes in.*/\1/' <<<"$STATS")
OUT=$(sed -E 's/.* ([0-9]+) bytes out.*/\1/' <<<"$STATS")
awk -v s="$START" -v e="$END" -v bs="$BOOT_START" -v be="$BOOT_END" -v i="$IN" -v o="$OUT" 'BEGIN {
    elapsed = e - s; wire = (i + o) * 10 / 19200; boot = be - bs;
    printf "send --verify: %.3f s for %d bytes (%d to the controller, %d back); wire time %.3f s; ratio %.3f\n",
           elapsed, i + o, i, o, wire, elapsed / wire;
    printf "without the process start (%.3f s): %.3f s; ratio %.3f\n", boot, elapsed - boot, (elapsed - boot) / wire }'
