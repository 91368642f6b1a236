#!/usr/bin/env bash
# Installs the Debian packages the show needs (and, with --test, what the
# tests need too). Installs only what is missing; a second run does nothing.
# Everything else the build, the show and the tests use comes with a minimal
# Debian 12 system (scripts/audit-deps.sh and scripts/fresh-root-check.sh check it).
set -euo pipefail

build_packages=(
  g++ cmake make pkg-config
  libglfw3-dev libglew-dev libsoil-dev libsdl2-dev libmpg123-dev
  libstb-dev libfreetype-dev libmp3lame-dev
  libebur128-dev libfftw3-dev
  fonts-dejavu-core fonts-league-spartan fonts-dancingscript
)
# xfonts-base: the X core fonts SDL's message box draws its text with.
# ccache: a second test run, even from a clean clone, compiles only what changed.
test_packages=(
  libgtest-dev xvfb xauth libgl1-mesa-dri x11-utils xdotool imagemagick ffmpeg jq
  xfonts-base ccache
)

# The Windows build and its checks: the mingw-w64 cross toolchain (posix
# thread model, for std::thread), the tools that fetch and unpack Debian
# source packages, zip for the release archive, and for the checks Wine under
# Xvfb and xdotool (to find windows and press keys). The runtime and the
# thread library the programs link come with the toolchain; they are named
# here too, as the zip's notices are their copyright files.
windows_packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  gcc-mingw-w64-x86-64-posix-runtime mingw-w64-x86-64-dev
  dpkg-dev zip unzip wine wine64 xvfb xauth xdotool x11-utils libgl1-mesa-dri imagemagick ffmpeg
)

# --test adds the test packages, --windows those of the Windows build; --list
# prints the names instead of installing.
packages=("${build_packages[@]}")
list=false
for arg in "$@"; do
  case $arg in
    --test) packages+=("${test_packages[@]}") ;;
    --windows) packages+=("${windows_packages[@]}") ;;
    --list) list=true ;;
    *) echo "usage: $0 [--test] [--windows] [--list]" >&2; exit 2 ;;
  esac
done
if $list; then printf '%s\n' "${packages[@]}"; exit 0; fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
