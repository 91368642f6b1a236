# The ink on its paper in real frames: a blot whose spots reach past its
# mask's border ends in a curved rim, not in a straight cut down the border.
source "$(dirname "$0")/common.sh"
cd "$build"

# The longest run of rows in which the rightmost ink pixel (grey below 30 %)
# stays inside a band two pixels wide: a cut straight down the mask's border
# holds still for hundreds of rows, a rim of ink moves within a few dozen.
straight_rows() {
  convert "$1" -colorspace gray -compress none pgm:- | awk '
    NR == 1 { next }
    NR == 2 { w = $1; h = $2; next }
    NR == 3 { max = $1; n = 0; next }
    { for (i = 1; i <= NF; i++) { if ($i < 0.3 * max) right[int(n / w)] = n % w; n++ } }
    END {
      best = 0
      for (s = 0; s < h; s++) {
        if (!(s in right)) continue
        lo = right[s]; hi = lo
        for (r = s + 1; r < h && (r in right); r++) {
          if (right[r] < lo) lo = right[r]
          if (right[r] > hi) hi = right[r]
          if (hi - lo > 2) break
        }
        if (r - s > best) best = r - s
      }
      print best
    }'
}

# 80 s: the first blot reaches past its mask's right border; 104 s: the last
# one, upright, past its own.
for t in 80 104; do
  frame=$(show_frame 1280x720 "$t")
  rows=$(straight_rows "$frame")
  [ "$rows" -gt 0 ] || fail "no ink at $t s"
  [ "$rows" -lt 80 ] || fail "the ink at $t s ends in a straight edge $rows rows long"
done
echo "ink frames: ok"
