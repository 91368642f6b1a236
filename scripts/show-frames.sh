#!/usr/bin/env bash
# Plays the real show with every buffer swap stamped (scripts/stamped-show.sh)
# and reports its frame pacing as a viewer gets it: presentation and the music
# thread included, which the capture tool's benchmark leaves out.
#
#   scripts/show-frames.sh                      # the whole show, about 3.5 minutes
#   scripts/show-frames.sh --start 60 --seconds 20
#
# --start goes to the show; --seconds stops it that long after its first
# frame. Fails when the show fails or draws no show frames.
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
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The stamps mark the show's frames, whatever the number of loading frames.
if [ "$seconds" = 0 ]; then
  scripts/stamped-show.sh "$log" 0 0 ${show_args[@]+"${show_args[@]}"}
else
  scripts/stamped-show.sh "$log" 1 "$seconds" ${show_args[@]+"${show_args[@]}"}
fi
# The scenes' windows as the show has them, from the capture tool of the same
# build (stamped-show.sh builds the show in it).
build=${BENCH_BUILD:-build-bench}
cmake --build "$build" -j"$(nproc)" --target veldmarch-capture > /dev/null
windows=$(mktemp)
trap 'rm -f "$log" "$windows"' EXIT
"$build/veldmarch-capture" --list-scenes | awk '$1 == "scene" { print $2, $3, $4 }' > "$windows"
[ -s "$windows" ] || { echo "show-frames: the capture tool listed no scenes" >&2; exit 1; }
scripts/swap-report.sh "$log" "$start" "$windows"
