#!/usr/bin/env bash
# Builds the show in Release and plays it with every buffer swap stamped:
# fullscreen on a 1280x720 Xvfb screen, the dummy audio driver unless
# SDL_AUDIODRIVER says otherwise, a preloaded library writing the monotonic
# time of each swap to LOG, one line per swap (the loading screen's frames,
# then the show's).
#
#   scripts/stamped-show.sh LOG SWAPS SECONDS [SHOW OPTIONS...]
#
# Stops the show SECONDS after LOG holds SWAPS lines; with SWAPS 0 the show
# plays to its end. The build folder is build-bench (BENCH_BUILD overrides it).
set -euo pipefail
[ $# -ge 3 ] || { sed -n '2,11p' "$0"; exit 2; }
log=$(realpath -m "$1") swaps=$2 seconds=$3
shift 3
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
build=${BENCH_BUILD:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j"$(nproc)" --target veldmarch veldmarch_swap_stamps > /dev/null
cd "$build"
: > "$log"
SWAP_LOG="$log" LD_PRELOAD="$PWD/libveldmarch_swap_stamps.so" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
  SWAPS="$swaps" SECONDS_AFTER="$seconds" xvfb-run -a -s "-screen 0 1280x720x24" timeout 600 bash -c '
    ./veldmarch "$@" & pid=$!
    if [ "$SWAPS" != 0 ]; then
      while kill -0 $pid 2> /dev/null && [ "$(wc -l < "$SWAP_LOG")" -lt "$SWAPS" ]; do sleep 0.1; done
      sleep "$SECONDS_AFTER"
      kill $pid 2> /dev/null
    fi
    wait $pid 2> /dev/null; true' bash "$@"
