#!/usr/bin/env bash
# Tries the Debian package as a user of a fresh Debian 12 would: installs it with apt-get in a bookworm
# chroot (made with debootstrap the first time), writes a job with vtx73ctl, checks that the job-file
# types are ours and open with vtx73.desktop, then opens the job with xdg-open on a virtual X server and
# takes a screenshot of what it shows. Run as root; safe to run again.
#
#   scripts/try-package.sh [package.deb]
#
# The package defaults to the newest vtx73_*_amd64.deb of the repository's folder (scripts/package.sh);
# VTX73_CHROOT names the chroot (/work/chroot-deb), VTX73_DISPLAY the X display (173),
# VTX73_SHOT where the screenshot is copied to (/tmp/vtx73-package-shot.png); VTX73_APT_OPTIONS adds
# options to the chroot's installs (--no-install-recommends tries what the package's Depends alone bring).
set -euo pipefail

VTX73_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
root=${VTX73_CHROOT:-/work/chroot-deb}
display=${VTX73_DISPLAY:-173}
shot=${VTX73_SHOT:-/tmp/vtx73-package-shot.png}
# shellcheck disable=SC2012 # the package's name has no odd characters
package=${1:-$(ls -t "$VTX73_ROOT"/vtx73_*_amd64.deb 2>/dev/null | head -n 1)}
if [ -z "$package" ] || [ ! -f "$package" ]; then
    echo "No package: build it with scripts/package.sh or name it" >&2
    exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "debootstrap, mount and chroot need root" >&2
    exit 2
fi

step() { printf '\n== %s\n' "$*"; }
fail() {
    echo "FALLO: $*" >&2
    exit 1
}

if [ ! -f "$root/etc/debian_version" ]; then
    step "A bookworm minbase in $root"
    command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap
    debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi

# The chroot sees the kernel's processes and devices through its own mounts, undone on any exit; the
# programs it started are ended by their own ids.
mounted=()
started=()
cleanup() {
    local pid
    for pid in "${started[@]}"; do
        kill -- "$pid" 2>/dev/null || true
    done
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
    done
}
trap cleanup EXIT
mount_in() {
    mountpoint -q "$root$2" && return
    mkdir -p "$root$2"
    mount "${@:3}" "$1" "$root$2"
    mounted+=("$root$2")
}
mount_in proc /proc -t proc
mount_in /dev /dev --bind
mount_in devpts /dev/pts -t devpts -o newinstance,ptmxmode=0666
cp /etc/resolv.conf "$root/etc/resolv.conf"
in_root() { chroot "$root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }

step "What a user adds: xdg-utils, a virtual X server, the screenshot and keyboard tools"
in_root apt-get update -qq
apt_install() {
    # shellcheck disable=SC2086 # VTX73_APT_OPTIONS holds several options
    in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y ${VTX73_APT_OPTIONS:-} "$@"
}
apt_install -qq xdg-utils libfile-mimeinfo-perl xvfb x11-utils imagemagick xdotool >/dev/null

step "apt-get install ./$(basename "$package")"
cp "$package" "$root/tmp/"
apt_install --reinstall "/tmp/$(basename "$package")"
# shellcheck disable=SC2016 # dpkg-query's own fields
in_root dpkg-query -W -f='${Package} ${Version}\nDepends: ${Depends}\nRecommends: ${Recommends}\n' vtx73

step "vtx73ctl new --number 5 -o /tmp/obra.e73"
rm -f "$root"/tmp/obra.*
in_root vtx73ctl new --number 5 -o /tmp/obra.e73
head -n 3 "$root/tmp/obra.e73" | iconv -f WINDOWS-1252 -t UTF-8

step "The job-file types and what opens them"
for ext_type in o73:obra e73:bas a73:hv d73:mdx; do
    ext=${ext_type%%:*}
    want=application/x-vtx73-${ext_type#*:}
    [ "$ext" = e73 ] || cp "$root/tmp/obra.e73" "$root/tmp/obra.$ext"
    type=$(in_root xdg-mime query filetype "/tmp/obra.$ext")
    opener=$(in_root xdg-mime query default "$type")
    echo "obra.$ext: $type -> $opener"
    [ "$type" = "$want" ] || fail "obra.$ext is $type, not $want"
    [ "$opener" = vtx73.desktop ] || fail "$type opens with '$opener', not vtx73.desktop"
done

step "A virtual X server on display :$display"
chroot "$root" env -i PATH=/usr/bin:/bin Xvfb ":$display" -screen 0 1280x900x24 -nolisten tcp 2>/dev/null &
started+=($!)
in_root sh -c "for i in \$(seq 100); do xdpyinfo -display :$display >/dev/null 2>&1 && exit 0; sleep 0.1; done; exit 1" ||
    fail "the virtual X server did not start"
mkdir -p "$root/tmp/runtime-root"
chmod 700 "$root/tmp/runtime-root"
on_display() {
    chroot "$root" env -i HOME=/root PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY=":$display" \
        XDG_RUNTIME_DIR=/tmp/runtime-root "$@"
}
# The first top-level window whose title matches, waited for up to 20 s; empty when none came.
wait_window() {
    local title="" i
    for i in $(seq 200); do
        title=$(on_display xwininfo -root -tree 2>/dev/null | grep -o "\"$1[^\"]*\"" | head -n 1) || true
        [ -n "$title" ] && break
        sleep 0.1
    done
    echo "$title"
}

# Opens the job as the file manager would and waits for the window's title with the job, which tells the
# edition that the extension chose. xdg-open waits for the program it starts, so it runs in a process group of its own,
# ended as a whole when the check is done (or by the clean-up on a failure).
open_job() {
    local file=$1 want=$2 name=${1##*/} title pid comm group stat
    step "xdg-open $file"
    setsid chroot "$root" env -i HOME=/root PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY=":$display" \
        XDG_RUNTIME_DIR=/tmp/runtime-root xdg-open "$file" >"$root/tmp/xdg-open.log" 2>&1 &
    opener=$!
    started+=("-$opener")
    title=$(wait_window "$want")
    [ -n "$title" ] || {
        cat "$root/tmp/xdg-open.log"
        on_display xwininfo -root -tree | grep -o '"Configurador[^"]*"' || true
        fail "no window of vtx73 titled '$want...' for $name"
    }
    echo "window: $title"
    for stat in /proc/[0-9]*/stat; do
        read -r pid comm _ _ group _ 2>/dev/null <"$stat" || continue
        if [ "$group" = "$opener" ] && [ "$comm" = "(vtx73)" ]; then
            echo "process $pid: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
        fi
    done
}
close_job() {
    kill -- "-$opener" 2>/dev/null || true
    wait "$opener" 2>/dev/null || true
    echo "vtx73 said: $(cat "$root/tmp/xdg-open.log")"
}

open_job /tmp/obra.a73 "Configurador Z73-HV - "
close_job
open_job /tmp/obra.e73 "Configurador Z73 - "
# Painting follows the window's mapping: the screenshot lets it finish.
sleep 2
on_display import -window root /tmp/shot.png
cp "$root/tmp/shot.png" "$shot"
echo "screenshot: $shot"

step "Archivo > Abrir... in Spanish (Qt's texts from qt6-translations-l10n)"
# No window manager: the keys go to the window given the focus. Ctrl+A is "Abrir".
window=$(on_display xdotool search --onlyvisible --name "Configurador Z73 - " | head -n 1)
on_display xdotool windowfocus --sync "$window" key ctrl+a
dialog=$(wait_window "Abrir")
[ -n "$dialog" ] || fail "no open dialog appeared"
echo "window: $dialog"
sleep 1
on_display import -window root /tmp/shot-open.png
cp "$root/tmp/shot-open.png" "${shot%.png}-abrir.png"
echo "screenshot: ${shot%.png}-abrir.png"
close_job
step "All went as expected"
