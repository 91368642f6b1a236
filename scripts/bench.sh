#!/usr/bin/env bash
# Builds the show in Release and benchmarks it on Mesa's software renderer:
# every frame of the show (or of a --from/--to range) at 1280x720 and 30 fps,
# as fast as the machine renders them. Prints the per-scene table and writes
# the figures as JSON (bench.json in the current folder unless --json is given).
#
#   scripts/bench.sh                          # the whole show
#   scripts/bench.sh --from 69.4 --to 79.4    # one stretch, e.g. to judge a change
#   scripts/bench.sh --json before.json
#
# Any other option goes to veldmarch-capture as it is. The build folder is
# build-bench (BENCH_BUILD overrides it).
set -euo pipefail
here=$PWD
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
build=${BENCH_BUILD:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j"$(nproc)" --target veldmarch-capture

json="$here/bench.json"
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --json) json=$(cd "$here" && realpath -m "$2"); shift 2 ;;
    *) args+=("$1"); shift ;;
  esac
done

cd "$build"
LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy ../tests/support/with-xvfb.sh \
  ./veldmarch-capture --bench --size 1280x720 --fps 30 "${args[@]}" --json "$json"
echo "figures written to $json"
