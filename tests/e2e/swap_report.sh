# The frame-pacing report reads a swap log the way it is written: a fixture
# of loading frames, then show frames (marked "show") 10 ms apart with one
# frame 50 ms late, each stamped with wall-clock and processor time.
source "$(dirname "$0")/common.sh"
report="$(dirname "$0")/../../scripts/swap-report.sh"
log="$scratch/swaps.log"
fixture() {  # $1 loading frames before the show's
  awk -v loading="$1" 'BEGIN {
    # Wall-clock time, then processor time, which runs at half the pace.
    for (i = 0; i < loading; i++) printf "%.6f %.6f\n", 100 + i * 0.5, 1 + i * 0.25
    t = 101 + loading; c = 2 + loading; printf "%.6f %.6f show\n", t, c   # the first show frame
    for (i = 1; i <= 30; i++) { d = (i == 21) ? 0.050 : 0.010; t += d; c += d / 2; printf "%.6f %.6f show\n", t, c }
  }'
}
expect() { grep -qF -- "$1" "$scratch/out.txt" || fail "report lacks \"$1\" (case: $2)"; }
# The first show frame is found from the marks, whatever the loading drew.
for loading in 2 107; do
  fixture $loading > "$log"
  bash "$report" "$log" 10 > "$scratch/out.txt"
  cat "$scratch/out.txt"
  expect "show frames: 30 over 0.3 s of music" $loading
  expect "frame interval: median 10.0 ms, p95 10.0 ms, worst 50.0 ms at 10.2 s" $loading
  expect "over 33.4 ms: 1 frames (3.3 %)" $loading
  expect "    10 s    10.0 ms" $loading
done
# Per scene window: the interval holding its first frame beside the others'.
printf 'early 9.5 10.15\nlate 10.19 10.5\nafter 11 12\n' > "$scratch/windows.txt"
bash "$report" "$log" 10 "$scratch/windows.txt" > "$scratch/out.txt"
expect "  early      first   10.0 ms  median   10.0 ms   processor: first    5.0 ms  median    5.0 ms" windows
expect "  late       first   50.0 ms  median   10.0 ms   processor: first   25.0 ms  median    5.0 ms" windows
expect "  after      fewer than two frames" windows
# A log that ends with the loading, or with the first show frame, has nothing
# to report on.
fixture 2 | head -2 > "$scratch/short.log"
if bash "$report" "$scratch/short.log" 0 > /dev/null 2>&1; then fail "a log without show frames was reported on"; fi
fixture 2 | head -3 > "$scratch/one.log"
if bash "$report" "$scratch/one.log" 0 > /dev/null 2>&1; then fail "a log with one show frame was reported on"; fi
echo "swap report: ok"
