#!/usr/bin/env bash
# with-xvfb.sh [--screen WxHxD] COMMAND...: runs COMMAND with DISPLAY set to an
# X server of its own and exits with COMMAND's exit code.
#
# Xvfb picks a free display number itself and writes it to -displayfd once it
# accepts clients, so any number of these can start at once without racing
# for a display, and no lock file or temporary folder is left to clean up:
# a failure here is the command's, never the wrapper's tidying up.
set -euo pipefail

screen=1280x720x24
if [ "${1:-}" = --screen ]; then screen=$2; shift 2; fi
[ $# -gt 0 ] || { echo "usage: $0 [--screen WxHxD] COMMAND..." >&2; exit 2; }

fifo_dir=$(mktemp -d)
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$fifo_dir/display" 2>"$fifo_dir/log" &
xvfb=$!
cleanup() {
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$fifo_dir"
}
trap cleanup EXIT
trap "exit 143" TERM INT HUP

# The read ends when Xvfb writes its number, or with nothing when it exits
# without one (the fifo's only writer is gone).
number=""
read -r number <"$fifo_dir/display" || true
if [ -z "$number" ]; then
  echo "with-xvfb.sh: Xvfb did not start:" >&2
  cat "$fifo_dir/log" >&2
  exit 1
fi

# No session bus: given a display and no bus address, libdbus forks
# dbus-launch to find one when SDL starts its audio (the dummy driver too),
# a fork in a program with threads that can hang a sanitizer build. Nothing
# run here needs a bus.
status=0
DISPLAY=":$number" DBUS_SESSION_BUS_ADDRESS=disabled: "$@" || status=$?
exit "$status"
