#!/usr/bin/env bash
# Builds the Debian package vtx73_<version>_amd64.deb in the folder of this script's repository: a Release
# build in build-deb/ (another folder with VTX73_PACKAGE_BUILD) with Debian's hardening flags, installed under
# /usr by cpack, its library dependencies computed by dpkg-shlibdeps. Installs what is missing from Debian's
# packages (with sudo when not root). Ends with lintian's findings when lintian is installed.
set -euo pipefail

VTX73_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VTX73_PACKAGE_BUILD:-$VTX73_ROOT/build-deb}

packages=(
    build-essential cmake ninja-build pkg-config dpkg-dev file
    qt6-base-dev qt6-serialport-dev qt6-svg-dev libgl-dev libcli11-dev
)
source "$VTX73_ROOT/scripts/packages.sh"
vtx73_install_packages "${packages[@]}"

cd "$VTX73_ROOT"
# The flags Debian builds its own packages with, all its hardening included (fortified functions, stack
# protector, read-only relocations bound at start); the build type adds the optimisation.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# shellcheck disable=SC2086 # VTX73_CMAKE_ARGS holds several arguments
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DVTX73_BUILD_TESTS=OFF -DVTX73_BUILD_BENCH=OFF "${launcher[@]}" \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" ${VTX73_CMAKE_ARGS:-}
cmake --build "$build" --parallel "$(nproc)"

rm -f "$build"/vtx73_*.deb
(cd "$build" && cpack -G DEB)
package=$(ls "$build"/vtx73_*_amd64.deb)
rm -f "$VTX73_ROOT"/vtx73_*_amd64.deb
cp "$package" "$VTX73_ROOT/"
package=$VTX73_ROOT/$(basename "$package")

echo
dpkg-deb --info "$package" | sed -n '/Package:/,$p'
echo "Paquete: $package"
if command -v lintian >/dev/null; then
    echo "lintian:"
    lintian --info "$package" || true
fi
