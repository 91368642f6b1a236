#!/usr/bin/env bash
# Plays the show of BUILD on the current display with every buffer swap
# stamped (tests/support/stamped.sh) into LOG, one line per
# swap: the loading screen's frames, then the show's frames marked "show".
#
#   scripts/stamped-run.sh BUILD LOG FRAMES SECONDS [SHOW OPTIONS...]
#
# Stops the show SECONDS after it has drawn FRAMES show frames; with FRAMES 0
# the show plays to its end. Exits with the show's own code when it ended by
# itself (0 at the end of the music), with 0 when it was stopped as planned.
# scripts/stamped-show.sh builds the show and runs this on a 1280x720 Xvfb.
set -uo pipefail
[ $# -ge 4 ] || { sed -n '2,10p' "$0"; exit 2; }
build=$(realpath "$1") log=$(realpath -m "$2") frames=$3 seconds=$4
shift 4
for file in veldmarch libveldmarch_swap_stamps.so; do
  [ -e "$build/$file" ] || { echo "stamped-run: no $file in $build" >&2; exit 2; }
done
stamped=$(realpath "$(dirname "$0")/../tests/support/stamped.sh")
show_frames() { grep -c ' show$' "$log"; }
cd "$build"
# Emptied before the show starts, as the launcher would empty it a moment
# later: the wait below reads it at once, and an earlier run's lines must
# not count.
: > "$log"
"$stamped" "$build" "$log" ./veldmarch "$@" & pid=$!
stopped=0
if [ "$frames" != 0 ]; then
  while kill -0 $pid 2> /dev/null && [ "$(show_frames)" -lt "$frames" ]; do sleep 0.1; done
  if kill -0 $pid 2> /dev/null; then
    sleep "$seconds"
    kill $pid 2> /dev/null && stopped=1
  fi
fi
wait $pid
code=$?
# Our own stop ends the show with SIGTERM (143); any other end is the show's.
if [ $stopped = 1 ] && [ $code = 143 ]; then exit 0; fi
if [ $code != 0 ]; then
  echo "stamped-run: the show ended with code $code after $(show_frames) show frames" >&2
fi
exit $code
