#!/usr/bin/env bash
# Measures the hand-over from the loading screen to the show: the time from
# the last loading frame to the first show frame, beside the loading frames'
# own median and the first show frames, and the time from the program's
# start (exec) to its first and last loading frames and its first show frame. Plays the real show with every buffer
# swap stamped (scripts/stamped-show.sh) and stops it after its first show
# frames; the stamps mark the show's frames, so the loading frames are the
# lines before the first of them, however many there are.
#
#   scripts/start-gap.sh          # builds and plays this tree's show
#   scripts/start-gap.sh LOG      # reads a log scripts/stamped-run.sh wrote,
#                                 # e.g. of another build
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ge 1 ]; then
  log=$1
else
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  scripts/stamped-show.sh "$log" 10 0
fi
awk "$(cat scripts/median.awk)"'
  $NF == "exec" { exec = $1; next }
  { t[++n] = $1 }
  $NF == "show" && !first { first = n }
  END {
    if (!first) { print "start-gap: no show frame recorded" > "/dev/stderr"; exit 1 }
    last = first - 1
    if (last < 2 || n < last + 10) { print "start-gap: " last " loading and " n - last " show frames recorded" > "/dev/stderr"; exit 1 }
    for (i = 2; i <= last; i++) load[i - 1] = (t[i] - t[i - 1]) * 1000
    for (i = last + 2; i <= last + 10; i++) show[i - last - 1] = (t[i] - t[i - 1]) * 1000
    printf "loading frames: %d, median %.1f ms apart\n", last, median(load, last - 1)
    printf "last loading frame -> first show frame: %.1f ms\n", (t[last + 1] - t[last]) * 1000
    printf "first show frames: median %.1f ms apart\n", median(show, 9)
    if (exec) printf "exec -> first loading frame: %.0f ms, -> last loading frame: %.0f ms, -> first show frame: %.0f ms\n",
      (t[1] - exec) * 1000, (t[last] - exec) * 1000, (t[last + 1] - exec) * 1000
  }' "$log"
