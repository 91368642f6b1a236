# The benchmark's JSON is read by people and scripts comparing runs: it must
# name every scene with its figures, the baseline and the loading time.
source "$(dirname "$0")/common.sh"
on_display
cd "$build"
# One frame every two seconds of the whole show: every scene draws some.
json="$scratch/bench.json"
./veldmarch-capture --size 320x180 --bench --fps 0.5 --json "$json" > "$scratch/table.txt"

jq -e '.loading_ms > 0' "$json" > /dev/null || fail "no loading time: $(cat "$json")"
jq -e '.baseline_ms > 0' "$json" > /dev/null || fail "no baseline: $(cat "$json")"
grep -q '^baseline' "$scratch/table.txt" || fail "no baseline in the table"

# The p95 in baselines agrees with the p95 and the baseline in milliseconds as
# far as their rounding to 0.001 lets it: each figure may be off by 0.0005.
agrees='.baseline_ms as $b | ((.p95_baselines * $b - .p95_ms) | fabs) <= 0.0005 * (1 + $b + .p95_baselines) + 1e-9'
consistent() { jq -e --arg s "$1" ".baseline_ms as \$b | [.scenes[] | select(.name == \$s)] | length == 1 and
    (.[0] | .frames > 0 and .median_ms > 0 and (. + {baseline_ms: \$b} | $agrees))" "$2" > /dev/null; }
# The rule on figures rounded as the tool rounds them: a p95 of 2 ms is
# 454.545 baselines of 4.4 us, printed as 0.004; 3 ms is not 2.2 baselines of 1.5 ms.
figures() {
  printf '{"baseline_ms": %s, "scenes": [{"name": "x", "frames": 1, "median_ms": 1, "p95_ms": %s, "p95_baselines": %s}]}' \
    "$@" > "$scratch/figures.json"
}
figures 0.004 2.000 454.545
consistent x "$scratch/figures.json" || fail "figures that differ by their rounding alone count as inconsistent"
figures 1.500 3.000 2.200
! consistent x "$scratch/figures.json" || fail "a p95 in baselines 10 % off counts as consistent"

# Every scene once, with real figures, the same in the JSON as in the table
# printed by the same run (which rounds to 0.01 ms and 0.1 baselines).
scenes=$(./veldmarch-capture --list-scenes | awk '$1 == "scene" { print $2 }')
[ -n "$scenes" ] || fail "the capture tool listed no scenes"
[ "$(jq '.scenes | length' "$json")" = "$(wc -w <<< "$scenes")" ] ||
  fail "the JSON's scenes are not the schedule's ($scenes): $(cat "$json")"
for scene in $scenes; do
  consistent "$scene" "$json" || fail "$scene is missing or has inconsistent figures in $(cat "$json")"
  row=$(awk -v s="$scene" '$1 == s' "$scratch/table.txt")
  [ -n "$row" ] || fail "$scene is not in the table: $(cat "$scratch/table.txt")"
  jq -r --arg s "$scene" '.scenes[] | select(.name == $s) |
      "\(.frames) \(.median_ms) \(.p95_ms) \(.p95_baselines) \(.median_cpu_ms) \(.p95_cpu_ms)"' "$json" |
    awk -v row="$row" '{
      split(row, t, " "); step[2] = 0; step[3] = step[4] = step[6] = step[7] = 0.005; step[5] = 0.05
      if ($1 != t[2]) exit 1
      for (i = 3; i <= 7; i++) { d = $(i - 1) - t[i]; if (d < 0) d = -d; if (d > step[i] + 0.0005) exit 1 }
    }' || fail "$scene: the JSON and the table disagree: $(jq -c --arg s "$scene" '.scenes[] | select(.name == $s)' "$json") / $row"
done
echo "bench json: ok"
