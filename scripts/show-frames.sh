#!/usr/bin/env bash
# Plays the real show (Release build, fullscreen on a 1280x720 Xvfb screen,
# the dummy audio driver unless SDL_AUDIODRIVER says otherwise) with a
# preloaded library that stamps every buffer swap, and reports its frame
# pacing as a viewer gets it: presentation and the music thread included,
# which the capture tool's benchmark leaves out.
#
#   scripts/show-frames.sh                      # the whole show, about 3.5 minutes
#   scripts/show-frames.sh --start 60 --seconds 20
#
# --start goes to the show; --seconds stops it after that long.
set -euo pipefail
cd "$(dirname "$0")/.."
start=0 seconds=0 show_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --start) start=$2; show_args+=(--start "$2"); shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    *) echo "usage: $0 [--start SECONDS] [--seconds N]" >&2; exit 2 ;;
  esac
done
scripts/install-deps.sh --test
build=${BENCH_BUILD:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j"$(nproc)" --target veldmarch veldmarch_swap_stamps > /dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The loading screen draws one frame when loading starts and one per loading
# step (106 in a clean run): the show's first frame is swap 108.
first=108
cd "$build"
SWAP_LOG="$log" LD_PRELOAD="$PWD/libveldmarch_swap_stamps.so" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
  SECONDS_TO_RUN="$seconds" FIRST="$first" xvfb-run -a -s "-screen 0 1280x720x24" timeout 600 bash -c '
    ./veldmarch "$@" & pid=$!
    if [ "$SECONDS_TO_RUN" != 0 ]; then
      while kill -0 $pid 2> /dev/null && [ "$(wc -l < "$SWAP_LOG")" -lt "$FIRST" ]; do sleep 0.1; done
      sleep "$SECONDS_TO_RUN"
      kill $pid 2> /dev/null
    fi
    wait $pid 2> /dev/null; true' bash ${show_args[@]+"${show_args[@]}"}
cd - > /dev/null
scripts/swap-report.sh "$log" "$first" "$start"
