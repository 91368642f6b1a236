#!/usr/bin/env bash
# Builds the 64-bit Windows show and capture tool on Debian, into
# build-windows/: installs the cross toolchain and Wine if missing, builds
# the libraries from Debian's source packages once (scripts/windows/deps.sh
# caches them outside the clone) and takes the data from a Linux build.
# usage: build-windows.sh [LINUX_BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
linux=${1:-build}
scripts/install-deps.sh --windows

# The data is made once, on Linux, and both platforms read the same bytes.
[ -f "$linux/CMakeCache.txt" ] || cmake -S . -B "$linux" -DCMAKE_BUILD_TYPE=Release -DVELDMARCH_TESTS=OFF
cmake --build "$linux" -j2 --target show_data

prefix=$(scripts/windows/deps.sh)
# A compiler cache, as for the Linux builds: a fresh clone compiles only what
# changed since the last build on this machine.
launcher=()
if command -v ccache > /dev/null; then
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  "${launcher[@]}" -DVELDMARCH_WINDOWS_PREFIX="$prefix" -DVELDMARCH_LINUX_DATA="$PWD/$linux/data" > /dev/null
cmake --build build-windows -j2
