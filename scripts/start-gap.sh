#!/usr/bin/env bash
# Measures the hand-over from the loading screen to the show: the time from
# the last loading frame to the first show frame, beside the loading frames'
# own median and the first show frames. Runs the real show (Release build,
# fullscreen on a 1280x720 Xvfb screen, the dummy audio driver unless
# SDL_AUDIODRIVER says otherwise) with a preloaded library that stamps every
# buffer swap, and stops it after its first show frames.
#
#   scripts/start-gap.sh
#
# The loading screen draws one frame when loading starts and one per loading
# step (106 in a clean run), so swap 107 is its last frame and 108 the show's first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
build=${BENCH_BUILD:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j"$(nproc)" --target veldmarch veldmarch_swap_stamps > /dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT
cd "$build"
SWAP_LOG="$log" LD_PRELOAD="$PWD/libveldmarch_swap_stamps.so" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
  xvfb-run -a -s "-screen 0 1280x720x24" timeout 300 bash -c '
    ./veldmarch & pid=$!
    while kill -0 $pid 2> /dev/null && [ "$(cat "$SWAP_LOG" 2> /dev/null | wc -l)" -lt 130 ]; do sleep 0.2; done
    kill $pid 2> /dev/null; wait $pid 2> /dev/null; true'
awk -v last=107 '
  { t[NR] = $1 }
  function median(a, n,   i, j, x) {
    for (i = 2; i <= n; i++) { x = a[i]; for (j = i - 1; j >= 1 && a[j] > x; j--) a[j + 1] = a[j]; a[j + 1] = x }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  END {
    if (NR < last + 10) { print "start-gap: only " NR " swaps recorded" > "/dev/stderr"; exit 1 }
    for (i = 2; i <= last; i++) load[i - 1] = (t[i] - t[i - 1]) * 1000
    for (i = last + 2; i <= last + 10; i++) show[i - last - 1] = (t[i] - t[i - 1]) * 1000
    printf "loading frames: %d, median %.1f ms apart\n", last, median(load, last - 1)
    printf "last loading frame -> first show frame: %.1f ms\n", (t[last + 1] - t[last]) * 1000
    printf "first show frames: median %.1f ms apart\n", median(show, 9)
  }' "$log"
