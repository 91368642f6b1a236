#!/usr/bin/env bash
# Installs the Debian packages the show needs (and, with --test, what the
# tests need too). Installs only what is missing; a second run does nothing.
set -euo pipefail

build_packages=(
  g++ cmake make pkg-config
  libglfw3-dev libglew-dev libsoil-dev libsdl2-dev libmpg123-dev
  libstb-dev libfreetype-dev libmp3lame-dev
  fonts-dejavu-core fonts-league-spartan fonts-dancingscript
)
# xfonts-base: the X core fonts SDL's message box draws its text with.
test_packages=(
  libgtest-dev xvfb xauth libgl1-mesa-dri x11-utils xdotool imagemagick ffmpeg
  xfonts-base
)

packages=("${build_packages[@]}")
[ "${1:-}" = "--test" ] && packages+=("${test_packages[@]}")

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
