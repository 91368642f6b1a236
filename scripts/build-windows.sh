#!/usr/bin/env bash
# Builds the 64-bit Windows show and capture tool on Debian, into the folder
# scripts/build-common.sh names (build-windows/): installs the cross
# toolchain and Wine if missing, builds the libraries from Debian's source
# packages once (scripts/windows/deps.sh caches them outside the clone) and
# takes the data from the Linux build (build-test/).
# usage: build-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-common.sh
[ $# -eq 0 ] || { echo "usage: $0" >&2; exit 2; }
install_windows_packages

# The data is made once, on Linux, and both platforms read the same bytes.
configure_linux > /dev/null
cmake --build "$linux_build" -j2 --target show_data

prefix=$(scripts/windows/deps.sh)
configure "$windows_build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DVELDMARCH_WINDOWS_PREFIX="$prefix" -DVELDMARCH_LINUX_DATA="$PWD/$linux_build/data" > /dev/null
cmake --build "$windows_build" -j2
