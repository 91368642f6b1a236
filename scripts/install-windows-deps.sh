#!/usr/bin/env bash
# Installs the Debian packages the Windows build and its checks need: the
# mingw-w64 cross toolchain (posix thread model, for std::thread), the tools
# that fetch and unpack Debian source packages, zip for the release archive,
# and for the checks Wine under Xvfb, xdotool and xclip (to press keys and
# read the error box's text), ImageMagick (PSNR) and ffmpeg (a short track).
# Installs only what is missing.
set -euo pipefail

packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  dpkg-dev cmake make pkg-config zip unzip
  wine wine64 xvfb xauth xdotool x11-utils xclip libgl1-mesa-dri imagemagick ffmpeg
)
if [ "${1:-}" = --list ]; then printf '%s\n' "${packages[@]}"; exit 0; fi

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
