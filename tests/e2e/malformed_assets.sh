# Broken asset files end the show through its own fatal message, naming the
# file, or (an empty mesh) draw nothing; never a crash or a sanitizer report.
# Each case replaces one file of a linked copy of the data tree and renders
# the moments that draw it with the capture tool (in the sanitizer build the
# same run is watched by ASan and UBSan).
source "$(dirname "$0")/common.sh"
on_display

# A line past any fixed buffer: text at byte 999 and beyond is still comment.
long_comment() { printf '#%0998d%s %03000d\n' 0 "$1" 0; }

grill_five_groups() { grep -v '^usemtl boden' "$build/data/park/grill.obj" > "$1"; }
empty() { : > "$1"; }
comments_only() { printf '# cog\n# nothing here\n' > "$1"; }
folder() { mkdir "$1"; }
wrapping_index() { printf 'v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4294967297\n' > "$1"; }
sparse_2GiB() { truncate -s 2G "$1"; }
comment_hiding_a_face() { { long_comment 'f 1 2 99999999'; cat "$build/data/rocket/rocket.obj"; } > "$1"; }
bad_face_after_a_long_line() { { long_comment ''; printf 'v 0 0 0\nf 1 1 2\n'; } > "$1"; }

# what | file under data/ | fixture | music times | exit code | stderr (printf format; %s is the tree)
cases=(
  "grill with five groups|park/grill.obj|grill_five_groups|180|1|data/park/grill.obj has 5 material groups, the end scene needs 6\n"
  "empty rocket|rocket/rocket.obj|empty|108 110|0|"
  "cog of comments|forever/cog.obj|comments_only|40|0|"
  "empty swinging line|pics/line3.obj|empty|15|0|"
  "swinging line is a folder|pics/line3.obj|folder|15|1|Failed to read data/pics/line3.obj: Is a directory\n"
  "index 2^32 + 1|rocket/rocket.obj|wrapping_index|110|1|OBJ index out of range in data/rocket/rocket.obj, line 4\n"
  "2 GiB shader|glsl/flat.glsl|sparse_2GiB|1|1|File too large: 2147483648 bytes, at most 16777216\n%s/data/glsl/flat.glsl\n"
  "face past byte 999 of a comment|rocket/rocket.obj|comment_hiding_a_face|110|0|"
  "line count after a long line|rocket/rocket.obj|bad_face_after_a_long_line|110|1|OBJ index out of range in data/rocket/rocket.obj, line 3\n"
)
n=0
for row in "${cases[@]}"; do
  IFS='|' read -r what file fixture times code format <<< "$row"
  tree="$scratch/case$((n += 1))"
  mkdir "$tree" && link_data "$tree" && rm -f "$tree/data/$file" && "$fixture" "$tree/data/$file"
  args=()
  for t in $times; do args+=(--at "$t"); done
  set +e
  (cd "$tree" && SDL_AUDIODRIVER=dummy with_display timeout 300 \
    ./veldmarch-capture --size 320x180 "${args[@]}" --out frames/ 2> err.txt)
  got=$?
  set -e
  # shellcheck disable=SC2059
  printf -- "$format" "$tree" > "$tree/expected.txt"
  [ "$got" = "$code" ] || fail "$what: exit code $got, not $code; stderr: $(cat "$tree/err.txt")"
  cmp -s "$tree/expected.txt" "$tree/err.txt" || fail "$what: stderr is: $(cat "$tree/err.txt")"
done
echo "malformed assets: ok"
