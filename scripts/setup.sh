#!/usr/bin/env bash
# Installs what the configurator needs from Debian's packages (only what is missing, with sudo when not
# root), then configures and builds it in build/. Sourced by run.sh and test.sh; safe to run again.
set -euo pipefail

VTX73_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VTX73_BUILD=${VTX73_BUILD:-$VTX73_ROOT/build}

packages=(
    build-essential cmake ninja-build pkg-config valgrind clang-format clang-tidy
    qt6-base-dev qt6-serialport-dev qt6-svg-dev qt6-translations-l10n libgl-dev fonts-dejavu-core fonts-urw-base35
    fonts-liberation libcli11-dev libgtest-dev libgmock-dev googletest libbenchmark-dev desktop-file-utils
    shared-mime-info
)

source "$VTX73_ROOT/scripts/packages.sh"
vtx73_install_packages "${packages[@]}"

cmake -S "$VTX73_ROOT" -B "$VTX73_BUILD" -G Ninja ${VTX73_CMAKE_ARGS:-}
cmake --build "$VTX73_BUILD" --parallel "$(nproc)"
