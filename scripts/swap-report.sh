#!/usr/bin/env bash
# Reads a log of buffer swaps (per line the monotonic time and the process's
# processor time in seconds, as the swap-stamping library writes them) and reports the show's frame pacing: the
# intervals between its frames, the frames over a 30 Hz budget, and the
# seconds of music where frames came slowest.
#
#   scripts/swap-report.sh LOG START [WINDOWS]
#
# The show's frames are the lines marked "show" (the loading screen's frames
# come before them); START is the music time of the first of them, so that a
# frame's music time is START plus the wall time since the first show frame.
#
# WINDOWS, a file of lines "NAME START END" (music times), adds per window the
# frame interval that holds its first frame beside the median of its others,
# in wall-clock and in processor time (which a busy machine inflates far
# less): a first frame much slower than the rest is work done on first use.
set -euo pipefail
[ $# -eq 2 ] || [ $# -eq 3 ] || { echo "usage: $0 LOG START [WINDOWS]" >&2; exit 2; }
log=$1 start=$2 windows=${3:-}
first=$(awk '$NF == "show" { print NR; exit }' "$log")
[ -n "$first" ] || { echo "swap-report: no show frame in $log: the show never started its music" >&2; exit 1; }
budget=33.4  # ms: a frame later than this misses a 30 Hz display's refresh
median_awk=$(cat "$(dirname "$0")/median.awk")

# One line per show frame after the first: music time, interval in ms, and
# the processor time the process used in that interval, in ms.
intervals=$(awk -v first="$first" -v start="$start" '
  NR == first { t0 = $1 }
  NR > first { printf "%.3f %.3f %.3f\n", start + prev - t0, ($1 - prev) * 1000, ($2 - cpu) * 1000 }
  { prev = $1; cpu = $2 }' "$log")
[ -n "$intervals" ] || { echo "swap-report: only one show frame in $log" >&2; exit 1; }

sorted=$(cut -d' ' -f2 <<< "$intervals" | sort -n)
count=$(wc -l <<< "$sorted")
median=$(awk "$median_awk"'{ v[NR] = $1 } END { print median(v, NR) }' <<< "$sorted")
p95=$(awk -v n="$count" 'NR == int(0.95 * (n - 1)) + 1 { print; exit }' <<< "$sorted")
awk -v n="$count" -v median="$median" -v p95="$p95" -v budget="$budget" '
  { if ($2 > worst) { worst = $2; at = $1 } if ($2 > budget) slow++; last = $1 + $2 / 1000 }
  NR == 1 { begin = $1 }
  END {
    printf "show frames: %d over %.1f s of music (%.1f a second)\n", n, last - begin, n / (last - begin)
    printf "frame interval: median %.1f ms, p95 %.1f ms, worst %.1f ms at %.1f s\n", median, p95, worst, at
    printf "over %.1f ms: %d frames (%.1f %%)\n", budget, slow, 100 * slow / n
  }' <<< "$intervals"

echo "slowest seconds of music (median frame interval):"
awk '{ print int($1), $2 }' <<< "$intervals" | sort -k1,1n -k2,2n | awk "$median_awk"'
  function flush() { if (n) printf "%d %.1f\n", second, median(v, n) }
  $1 != second { flush(); second = $1; n = 0 }
  { v[++n] = $2 }
  END { flush() }' | sort -k2,2nr -k1,1n | head -5 | awk '{ printf "  %4d s  %6.1f ms\n", $1, $2 }'

[ -n "$windows" ] || exit 0
echo "first frame against the others' median, per scene:"
# An interval's music time is that of the frame drawn at its start.
while read -r name from to; do
  awk -v name="$name" -v from="$from" -v to="$to" "$median_awk"'
    $1 > from && $1 < to { if (!n++) { first = $2; firstCpu = $3 } else { v[n - 1] = $2; c[n - 1] = $3 } }
    END {
      if (n < 2) { printf "  %-9s  fewer than two frames\n", name; exit }
      printf "  %-9s  first %6.1f ms  median %6.1f ms   processor: first %6.1f ms  median %6.1f ms\n",
        name, first, median(v, n - 1), firstCpu, median(c, n - 1)
    }' <<< "$intervals"
done < "$windows"
