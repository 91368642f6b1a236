# Broken asset files end the show through its own fatal message, naming the
# file, or (an empty mesh) draw nothing; never a crash or a sanitizer report.
# An image that does not load leaves its texture empty and a mesh skips the
# lines it cannot read: the show goes on, and one line says which file and why.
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
missing() { :; }
cut_short() { head -c 3000 "$build/data/$2" > "$1"; }
text() { printf 'rocket\n' > "$1"; }
not_a_mesh() { printf 'PK\003\004\024\000\b\000\nrocket body\n\377\376\n' > "$1"; }
mesh_cut_short() { printf 'v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\nf 1 2' > "$1"; }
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
  "shader is a folder|glsl/flat.glsl|folder|1|1|a folder, not a file\n%s/data/glsl/flat.glsl\n"
  "rocket's image missing|rocket/rocket.png|missing|110|0|an image does not load, its texture stays empty: %s/data/rocket/rocket.png: No such file or directory\n"
  "rocket's image empty|rocket/rocket.png|empty|110|0|an image does not load, its texture stays empty: %s/data/rocket/rocket.png: an empty file\n"
  "rocket's image cut short|rocket/rocket.png|cut_short|110|0|an image does not load, its texture stays empty: %s/data/rocket/rocket.png: not an image the decoder can read (damaged, cut short or of another format)\n"
  "text as the rocket's image|rocket/rocket.png|text|110|0|an image does not load, its texture stays empty: %s/data/rocket/rocket.png: not an image the decoder can read (damaged, cut short or of another format)\n"
  "rocket's image a folder|rocket/rocket.png|folder|110|0|an image does not load, its texture stays empty: %s/data/rocket/rocket.png: not a file\n"
  "no mesh in the rocket's file|rocket/rocket.obj|not_a_mesh|110|0|a mesh skips the lines it cannot read: %s/data/rocket/rocket.obj: 3 lines, the first is line 1\n"
  "rocket mesh cut short|rocket/rocket.obj|mesh_cut_short|110|0|a mesh skips the lines it cannot read: %s/data/rocket/rocket.obj: 1 line, the first is line 5\n"
)
n=0
for row in "${cases[@]}"; do
  IFS='|' read -r what file fixture times code format <<< "$row"
  tree="$scratch/case$((n += 1))"
  mkdir "$tree" && link_data "$tree" && rm -f "$tree/data/$file" && "$fixture" "$tree/data/$file" "$file"
  args=()
  for t in $times; do args+=(--at "$t"); done
  set +e
  (cd "$tree" && SDL_AUDIODRIVER=dummy timeout 300 \
    ./veldmarch-capture --size 320x180 "${args[@]}" --out frames/ 2> err.txt)
  got=$?
  set -e
  # shellcheck disable=SC2059
  printf -- "$format" "$tree" > "$tree/expected.txt"
  [ "$got" = "$code" ] || fail "$what: exit code $got, not $code; stderr: $(cat "$tree/err.txt")"
  cmp -s "$tree/expected.txt" "$tree/err.txt" || fail "$what: stderr is: $(cat "$tree/err.txt")"
done
echo "malformed assets: ok"
