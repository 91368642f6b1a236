#!/usr/bin/env bash
# The Windows release under Wine: the zip unpacked into a fresh Wine prefix,
# in a folder whose path has spaces and non-ASCII characters, then
#  - the capture tool's frames against the Linux build's at the same moments;
#  - the capture tool as a Windows program: file names in any script, a
#    console refused, its data from any folder, videos through a stand-in
#    ffmpeg.exe that writes down its arguments, and without ffmpeg;
#  - the show: plays to the end (the real track and a short one, by the
#    seconds heard), Escape, a bad option, a missing shader (the "Error" box,
#    read back), and started as Explorer starts it, the boxes that say what
#    it would have printed;
# each asserting the exit code Windows reports for the program.
# Each check prints one line, ok or FAIL, with the program's own exit code;
# the script exits with 1 when any failed.
# Uses $DISPLAY when set, otherwise starts its own Xvfb.
# usage: tests/windows/run.sh ZIP LINUX_BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 2 ] || { echo "usage: $0 ZIP LINUX_BUILD_DIR" >&2; exit 2; }
zip=$(realpath "$1")
linux=$(realpath "$2")
if [ -z "${DISPLAY:-}" ]; then exec "$here/../support/with-xvfb.sh" "$0" "$@"; fi

export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 WINEDEBUG=-all
# No Mono or Gecko: the prefix would offer to download them.
export WINEDLLOVERRIDES="mscoree=;mshtml="
scratch=$(mktemp -d)
export WINEPREFIX=$scratch/prefix
failures=0
passed=0
# The server of this prefix only: other Wine sessions on the machine go on.
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
trap "exit 143" TERM INT HUP
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "  ok    $*"; passed=$((passed + 1)); }
source "$here/wine.sh"
# Two Windows programs of our own: the launcher that reports the exit code
# Windows gives a program, and the reader of the error box's text.
run_program_exe=$scratch/run-program.exe
box_text_exe=$scratch/box-text.exe
x86_64-w64-mingw32-gcc-posix -O2 -Wall -Wextra -Werror "$here/run-program.c" -o "$run_program_exe"
x86_64-w64-mingw32-gcc-posix -O2 -Wall -Wextra -Werror "$here/box-text.c" -o "$box_text_exe"

wine wineboot --init > /dev/null 2>&1
wineserver -w
# One server for all the checks: a program started just as an idle server
# shuts itself down can find no server to talk to, and never run.
wineserver -p
folder="$WINEPREFIX/drive_c/Démos/Nuits blanches – 2026"
mkdir -p "$folder"
unzip -q "$zip" -d "$folder"
show="$folder/veldmarch"
[ -f "$show/veldmarch.exe" ] || { echo "FAIL: no veldmarch/veldmarch.exe in $zip" >&2; exit 1; }

# The show's track, relative to the release's folder.
music="data/Vantroque-Ein Farnstell in der Finsternis.mp3"
source "$here/frames.sh"
source "$here/capture.sh"
source "$here/show.sh"

[ "$failures" -eq 0 ] || { echo "windows: $passed passed, $failures failed" >&2; exit 1; }
echo "windows: $passed passed"
