#!/usr/bin/env bash
# Kill trials of the job file's atomic save: N times, a save of a large job (six cars, forty stops) by
# `vtx73ctl set` is killed with SIGKILL at a random moment, and the job file must then be either the old
# or the new file, byte for byte, and still read (`vtx73ctl get`); the next save to the folder, which must
# succeed, must leave no temporary file behind.
#
#   scripts/save-kill-trials.sh N          (VTX73CTL names the program; default build/bin/vtx73ctl)
#
# The moments are drawn over the whole run of the program, two thirds of them over its last two fifths,
# where the file is written. Prints how many kills fell before the write, during it (a temporary file was
# left) and after it, and how many saves ended before their kill; exits 1 if any job file was damaged or
# any temporary file outlived the next save.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
trials=${1:-}
if ! [[ $trials =~ ^[0-9]+$ ]]; then
    echo "usage: scripts/save-kill-trials.sh N" >&2
    exit 2
fi
ctl=${VTX73CTL:-$root/build/bin/vtx73ctl}
if [ ! -x "$ctl" ]; then
    echo "$ctl is not built (scripts/setup.sh builds it)" >&2
    exit 2
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/vtx73-kill-XXXXXX")
trap 'rm -rf "$dir"' EXIT
general='Configuración de obra\Configuración general'
name="$general\\Nombre de la obra"

# The two files a save goes between: the same large job under two names.
"$ctl" new -o "$dir/a.e73"
"$ctl" set "$dir/a.e73" "$general\\Cantidad de cabinas=6" "$general\\Cantidad de paradas=40" "$name=Obra A"
cp "$dir/a.e73" "$dir/job.e73"
"$ctl" set "$dir/job.e73" "$name=Obra B"
cp "$dir/job.e73" "$dir/b.e73"
"$ctl" set "$dir/job.e73" "$name=Obra A"
if ! cmp -s "$dir/job.e73" "$dir/a.e73" || cmp -s "$dir/a.e73" "$dir/b.e73"; then
    echo "saving the job back and forth does not give the same two files" >&2
    exit 1
fi

now_us() {
    local ns
    ns=$(date +%s%N)
    echo $((ns / 1000))
}

# How long a whole save takes here: the middle one of seven.
times=()
for _ in 1 2 3 4 5 6 7; do
    start=$(now_us)
    "$ctl" set "$dir/job.e73" "$name=Obra A" >/dev/null
    times+=($(($(now_us) - start)))
done
typical=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 4p)
# What waiting itself costs (starting sleep), taken off every delay so that the kill lands when meant.
start=$(now_us)
for _ in 1 2 3 4 5; do
    sleep 0
done
overhead=$((($(now_us) - start) / 5))
echo "a save takes about $((typical / 1000)) ms (waiting costs $overhead µs); $trials trials of $(wc -c <"$dir/a.e73") bytes"

temporaries() {
    find "$dir" -maxdepth 1 -name '.job.e73.*.tmp' | wc -l
}

before=0 during=0 after=0 finished=0 damaged=0 unreadable=0 stale=0 failed_saves=0
current=a
for ((i = 1; i <= trials; i++)); do
    other=$([ "$current" = a ] && echo b || echo a)
    other_name=$([ "$other" = a ] && echo "Obra A" || echo "Obra B")
    # A third of the moments anywhere in the run, the others in its last two fifths, where the file is
    # written.
    random=$((RANDOM * 32768 + RANDOM))
    if ((i % 3 == 0)); then
        delay=$((random % (typical * 11 / 10)))
    else
        delay=$((typical * 6 / 10 + random % (typical * 4 / 10)))
    fi

    "$ctl" set "$dir/job.e73" "$name=$other_name" >/dev/null 2>&1 &
    pid=$!
    delay=$((delay > overhead ? delay - overhead : 0))
    printf -v seconds '%d.%06d' $((delay / 1000000)) $((delay % 1000000))
    sleep "$seconds"
    kill -KILL "$pid" 2>/dev/null || true
    exit_status=0
    wait "$pid" 2>/dev/null || exit_status=$?

    left=$(temporaries)
    if cmp -s "$dir/job.e73" "$dir/$current.e73"; then
        state=$current
    elif cmp -s "$dir/job.e73" "$dir/$other.e73"; then
        state=$other
    else
        state=damaged
        damaged=$((damaged + 1))
        kept=${TMPDIR:-/tmp}/vtx73-kill-damaged-$$-$i.e73
        cp "$dir/job.e73" "$kept"
        echo "trial $i: the job file is neither the old nor the new one (kept as $kept)" >&2
    fi
    if [ "$state" != damaged ] && ! "$ctl" get "$dir/job.e73" "$name" >/dev/null 2>&1; then
        unreadable=$((unreadable + 1))
        echo "trial $i: the job file does not read" >&2
    fi
    if ((left > 0)); then
        during=$((during + 1))
    elif [ "$state" = "$current" ]; then
        before=$((before + 1))
    elif ((exit_status == 128 + 9)); then
        after=$((after + 1))
    else
        finished=$((finished + 1))
    fi
    [ "$state" = damaged ] && cp "$dir/$current.e73" "$dir/job.e73"
    [ "$state" != damaged ] && current=$state

    # The next save, which must succeed and clear what the killed one left.
    other=$([ "$current" = a ] && echo b || echo a)
    other_name=$([ "$other" = a ] && echo "Obra A" || echo "Obra B")
    if ! "$ctl" set "$dir/job.e73" "$name=$other_name" >/dev/null 2>&1 || ! cmp -s "$dir/job.e73" "$dir/$other.e73"; then
        failed_saves=$((failed_saves + 1))
        echo "trial $i: the save after the kill failed" >&2
    fi
    current=$other
    if (($(temporaries) > 0)); then
        stale=$((stale + 1))
        echo "trial $i: a temporary file outlived the next save" >&2
        find "$dir" -maxdepth 1 -name '.job.e73.*.tmp' -delete
    fi
done

echo "kills before the write: $before, during it (temporary left): $during, after it: $after;" \
    "saves that ended before the kill: $finished"
echo "damaged job files: $damaged, unreadable: $unreadable, failed next saves: $failed_saves, stale temporaries after the next save: $stale"
if ((damaged + unreadable + failed_saves + stale > 0)); then
    exit 1
fi
