#!/usr/bin/env bash
# The Windows release under Wine: the zip unpacked into a fresh Wine prefix,
# in a folder whose path has spaces and non-ASCII characters, then
#  - the capture tool's frames against the Linux build's at the same moments;
#  - the show: plays to the end (the real track and a short one), Escape,
#    a bad option, a missing shader (the "Error" box, read back);
# each asserting the exit code Windows reports for the program.
# Uses $DISPLAY when set, otherwise starts its own Xvfb.
# usage: tests/windows/run.sh ZIP LINUX_BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 2 ] || { echo "usage: $0 ZIP LINUX_BUILD_DIR" >&2; exit 2; }
zip=$(realpath "$1")
linux=$(realpath "$2")
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"; fi

export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 WINEDEBUG=-all
# No Mono or Gecko: the prefix would offer to download them.
export WINEDLLOVERRIDES="mscoree=;mshtml="
scratch=$(mktemp -d)
export WINEPREFIX=$scratch/prefix
failures=0
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
source "$here/wine.sh"

wine wineboot --init > /dev/null 2>&1
wineserver -w
folder="$WINEPREFIX/drive_c/Démos/Nuits blanches – 2026"
mkdir -p "$folder"
unzip -q "$zip" -d "$folder"
show="$folder/veldmarch"
[ -f "$show/veldmarch.exe" ] || { echo "FAIL: no veldmarch/veldmarch.exe in $zip" >&2; exit 1; }

source "$here/frames.sh"
source "$here/show.sh"

[ "$failures" -eq 0 ] || { echo "windows: $failures check(s) failed" >&2; exit 1; }
echo "windows: ok"
