#!/usr/bin/env bash
# Renders the same moments of the show with two builds and compares them
# frame by frame: a speed-up must not change the picture.
#
#   scripts/frame-compare.sh REFERENCE_BUILD CANDIDATE_BUILD [OUT_DIR]
#
# Both builds need veldmarch-capture and their data folder. The frames land in
# OUT_DIR/reference and OUT_DIR/candidate (a temporary folder by default).
# Prints per frame the PSNR in dB ("inf" for identical frames) and the largest
# difference of any channel (0-255); exits 1 when a frame is below MIN_PSNR
# (45 dB unless set in the environment) or could not be compared.
set -euo pipefail
[ $# -ge 2 ] || { sed -n '2,12p' "$0"; exit 2; }
with_xvfb=$(cd "$(dirname "$0")/.." && pwd)/tests/support/with-xvfb.sh
reference=$(realpath "$1")
candidate=$(realpath "$2")
out=${3:-$(mktemp -d)}
mkdir -p "$out"
out=$(realpath "$out")
min_psnr=${MIN_PSNR:-45}

# Spread over every scene, with more frames where scenes hand over and where
# the heavy scenes (park, ink, rocket, pictures, outstorm) draw.
times=(
  1 5 10 15 20 25.5
  30 40 50 58
  57.5 60 65 69.5 74 78 79.3 79.38
  80 84 86 88.9 92 95 98 101 104 106.5
  107.5 109 110 111.5 112.8
  114 120 126 132 138
  145 155 164
  170 178 185 190
)

render() {
  local build=$1 dir=$2 args=()
  for t in "${times[@]}"; do args+=(--at "$t"); done
  mkdir -p "$dir"
  (cd "$build" && LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy "$with_xvfb" \
    ./veldmarch-capture --size 1280x720 "${args[@]}" --out "$dir/")
}

render "$reference" "$out/reference"
render "$candidate" "$out/candidate"

failed=0
printf '%-8s %10s %9s\n' time "PSNR dB" "max diff"
for t in "${times[@]}"; do
  a="$out/reference/$t.png" b="$out/candidate/$t.png"
  # Frames of other sizes fail: compare would look for the smaller one inside
  # the larger and could call them identical.
  sizes=$(identify -format '%wx%h ' "$a" "$b" 2>&1 || true)
  read -r size_a size_b rest <<< "$sizes"
  if ! [[ $size_a =~ ^[0-9]+x[0-9]+$ && $size_a = "$size_b" && -z $rest ]]; then
    printf '%-8s not compared: %s\n' "$t" "$(echo "$sizes" | head -1)"
    failed=1
    continue
  fi
  # compare prints the metric on stderr and exits 1 when the frames differ,
  # 2 when it cannot compare them: then what it prints is its complaint, and
  # the frame fails.
  psnr=$(compare -metric PSNR "$a" "$b" null: 2>&1 || true)
  peak=$(compare -metric PAE "$a" "$b" null: 2>&1 || true)
  if ! [[ $psnr =~ ^(inf|[0-9.]+)( |$) && $peak =~ \(([0-9.e-]+)\)$ ]]; then
    printf '%-8s not compared: %s\n' "$t" "$(echo "$psnr" | head -1)"
    failed=1
    continue
  fi
  psnr=${psnr%% *}
  max=$(awk -v p="${BASH_REMATCH[1]}" 'BEGIN { printf "%d", p * 255 + 0.5 }')
  printf '%-8s %10s %9s\n' "$t" "$psnr" "$max"
  if [ "$psnr" != inf ] && awk -v p="$psnr" -v m="$min_psnr" 'BEGIN { exit !(p + 0 < m + 0) }'; then failed=1; fi
done
[ "$failed" = 0 ] || { echo "frames below $min_psnr dB PSNR or not compared (in $out)"; exit 1; }
echo "every frame at or above $min_psnr dB PSNR"
