#!/usr/bin/env bash
# Measures the hand-over from the loading screen to the show: the time from
# the last loading frame to the first show frame, beside the loading frames'
# own median and the first show frames. Plays the real show with every buffer
# swap stamped (scripts/stamped-show.sh) and stops it after its first show frames.
#
#   scripts/start-gap.sh
#
# The loading screen draws one frame when loading starts and one per loading
# step (106 in a clean run), so swap 107 is its last frame and 108 the show's first.
set -euo pipefail
cd "$(dirname "$0")/.."
log=$(mktemp)
trap 'rm -f "$log"' EXIT
scripts/stamped-show.sh "$log" 130 0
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
