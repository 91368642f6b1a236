# The benchmark's JSON is read by people and scripts comparing runs: it must
# name every scene with its figures, the baseline and the loading time.
source "$(dirname "$0")/common.sh"
cd "$build"
# One frame every two seconds of the whole show: every scene draws some.
json="$scratch/bench.json"
xvfb-run -a -s "-screen 0 640x480x24" ./veldmarch-capture --size 320x180 --bench --fps 0.5 --json "$json" \
  > "$scratch/table.txt"

jq -e '.loading_ms > 0' "$json" > /dev/null || fail "no loading time: $(cat "$json")"
jq -e '.baseline_ms > 0' "$json" > /dev/null || fail "no baseline: $(cat "$json")"
grep -q '^baseline' "$scratch/table.txt" || fail "no baseline in the table"
# Every scene once, with real figures: frames, a median and a p95 in
# milliseconds, and the p95 in baselines agreeing with them.
for scene in ink park forever pics outstorm rocket cubewall end laz0r; do
  jq -e --arg s "$scene" '.baseline_ms as $b | [.scenes[] | select(.name == $s)] | length == 1 and
      (.[0] | .frames > 0 and .median_ms > 0 and .p95_ms >= .median_ms
              and (.p95_baselines * $b / .p95_ms - 1 | . * . < 0.0001))' "$json" > /dev/null \
    || fail "$scene is missing or has inconsistent figures in $(cat "$json")"
done
echo "bench json: ok"
