# The frame-pacing report reads a swap log the way it is written: a fixture
# of loading frames, then show frames 10 ms apart with one frame 50 ms late.
source "$(dirname "$0")/common.sh"
report="$(dirname "$0")/../../scripts/swap-report.sh"
log="$scratch/swaps.log"
awk 'BEGIN {
  printf "100.000000\n100.500000\n"                       # two loading frames
  t = 101; printf "%.6f\n", t                              # the first show frame
  for (i = 1; i <= 30; i++) { t += (i == 21) ? 0.050 : 0.010; printf "%.6f\n", t }
}' > "$log"
bash "$report" "$log" 3 10 > "$scratch/out.txt"
cat "$scratch/out.txt"
expect() { grep -qF -- "$1" "$scratch/out.txt" || fail "report lacks \"$1\""; }
expect "show frames: 30 over 0.3 s of music"
expect "frame interval: median 10.0 ms, p95 10.0 ms, worst 50.0 ms at 10.2 s"
expect "over 33.4 ms: 1 frames (3.3 %)"
expect "    10 s    10.0 ms"
# A log that ends with the loading has nothing to report on.
head -2 "$log" > "$scratch/short.log"
if bash "$report" "$scratch/short.log" 3 0 > /dev/null 2>&1; then fail "a log without show frames was reported on"; fi
echo "swap report: ok"
