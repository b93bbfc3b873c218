#!/usr/bin/env bash
# Remakes the pictures of the user manual (docs/manual/img/*.png) and of the README: starts a virtual
# display with a window manager, the configurator on a sample job with settings of its own, drives it
# with the keyboard and takes each window as a PNG cropped to the window.
#
#   scripts/screenshots.sh            # programs from build/bin
#   VTX73_BIN=/some/bin scripts/screenshots.sh
#
# Needs Xvfb, openbox, xdotool and ImageMagick (apt-get install xvfb openbox xdotool imagemagick). The
# help window's own picture shows the manual's pictures as the program was built with them: build again
# and run the script a second time after the pictures changed.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bin=${VTX73_BIN:-$root/build/bin}
out=$root/docs/manual/img
mkdir -p "$out"

for tool in Xvfb openbox xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "screenshots.sh: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# A display nobody uses.
display=120
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do
    display=$((display + 1))
done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)

# The sample job: three cars under a coordinator, with the external-call controller.
job="$work/Obra 00005.e73"
general='Configuración de obra\Configuración general'
"$bin/vtx73ctl" new --number 5 -o "$job"
"$bin/vtx73ctl" set "$job" "$general\\Nombre de la obra=Edificio Central" \
    "$general\\Con Controlador de llamadas externas=SI" "$general\\Cabina\\0\\Nombre de cabina=A" \
    "$general\\Cabina\\1\\Nombre de cabina=B" "$general\\Cabina\\2\\Nombre de cabina=C" >/dev/null

# Settings of this run only: a window of 1000 x 700 and the built-in simulator as the line.
mkdir -p "$work/config/Tarvelo"
cat >"$work/config/Tarvelo/vtx73.conf" <<'SETTINGS'
[Settings]
MainWndTopX=10
MainWndTopY=10
MainWndBottomX=1010
MainWndBottomY=710
ComMode=3
Equipo=1
SETTINGS

XDG_CONFIG_HOME="$work/config" "$bin/vtx73" "$job" >"$work/vtx73.log" 2>&1 &
pids+=($!)
main=$(xdotool search --sync --name '^Configurador Z73')

# Waits for a window whose title matches, and prints its id.
window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1) && [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.1
    done
    echo "screenshots.sh: no window '$1'" >&2
    exit 1
}

# Takes window $1 as docs/manual/img/$2.png, small: 256 colours, no metadata.
shot() {
    sleep 0.8
    import -window "$1" "$work/shot.png"
    convert "$work/shot.png" -strip -colors 256 "PNG8:$out/$2.png"
    echo "$out/$2.png"
}

keys() {
    xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.4
    done
}

# The main window with the job's diagram.
shot "$main" ventana-principal

# The complete configuration, on the first car's page.
keys alt+e o
sheet=$(window '^ Obra|Configuración completa')
shot "$sheet" configuracion
xdotool key Escape

# The communication options.
keys alt+c o
options=$(window '^Opciones$')
shot "$options" opciones
xdotool key Escape

# The first car's report ("Ver", the "Configuración de" popup, "Cabina 1").
keys alt+v Right 1
shot "$main" reporte

# The debug window with what a version request wrote into it, and the version's result. The
# simulator's controllers take the access code 1234.
keys ctrl+alt+Escape alt+c v
code=$(window 'Ingrese código de acceso')
xdotool windowactivate --sync "$code" >/dev/null 2>&1 || true
xdotool type 1234
xdotool key Return
result=$(window 'Resultado de la comunicación')
shot "$result" version
xdotool key Return
sleep 1.5
shot "$main" depuracion

# Back to the report (Ctrl+F6: the next window), then the first car's label for the proposed model, fitted
# to the window.
keys ctrl+F6 alt+v Down Right 1
window 'Selección del controlador' >/dev/null
xdotool key Return
sleep 1
keys ctrl+alt+i
shot "$main" etiqueta

# The help window at the label's page.
keys F1
help=$(window '^Ayuda$')
shot "$help" ayuda
