#!/usr/bin/env bash
# Builds the show in Release and plays it with every buffer swap stamped
# (scripts/stamped-run.sh): fullscreen on a 1280x720 Xvfb screen, the dummy
# audio driver unless SDL_AUDIODRIVER says otherwise, the monotonic time of
# each swap written to LOG, one line per swap (the loading screen's frames,
# then the show's, which are marked "show").
#
#   scripts/stamped-show.sh LOG FRAMES SECONDS [SHOW OPTIONS...]
#
# Stops the show SECONDS after it has drawn FRAMES show frames; with FRAMES 0
# the show plays to its end. Fails with the show's code when the show fails.
# The build folder is build-bench (BENCH_BUILD overrides it).
set -euo pipefail
[ $# -ge 3 ] || { sed -n '2,12p' "$0"; exit 2; }
log=$(realpath -m "$1") frames=$2 seconds=$3
shift 3
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
build=${BENCH_BUILD:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j"$(nproc)" --target veldmarch veldmarch_swap_stamps > /dev/null
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} tests/support/with-xvfb.sh \
  timeout 600 scripts/stamped-run.sh "$build" "$log" "$frames" "$seconds" "$@" ||
  { code=$?; echo "stamped-show: the stamped show failed (code $code)" >&2; exit $code; }
