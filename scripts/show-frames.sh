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
# The scenes' windows as the time line has them (src/scenes/scene_list.cpp).
windows=$(mktemp)
trap 'rm -f "$log" "$windows"' EXIT
cat > "$windows" <<'WINDOWS'
ink 69.4 113.0
park 56.586208 79.4
forever 24.7 59.586208
pics 0.0 26.7
outstorm 107.0 140.68965
rocket 106.0 113.0
cubewall 137.37931 165.6
end 173.0 193.0
laz0r 162.6 182.0
WINDOWS
scripts/swap-report.sh "$log" "$start" "$windows"
