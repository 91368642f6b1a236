# Live shaders: with --watch an edited program file is rebuilt while the show
# runs, and a broken edit leaves the last good program running.
source "$(dirname "$0")/common.sh"
music="data/Vantroque-Ein Farnstell in der Finsternis.mp3"

# The data tree as links, but with real copies of the programs to edit, and
# the show beside it, since it reads the data next to its executable.
mkdir "$scratch/run" && link_data "$scratch/run" && rm -f "$scratch/run/$music"
cp "$build/veldmarch" "$scratch/run/"
rm -r "$scratch/run/data/glsl" && cp -r "$build/data/glsl" "$scratch/run/data/glsl"
backdrop="$scratch/run/data/glsl/pic_back.glsl"

cat > "$scratch/edit.sh" <<'INNER'
set -u
backdrop=$1; shift
"$@" --window --size 640x360 --watch 2> err.txt & pid=$!
wait_for() {  # a line on stderr, while the show runs
  for i in $(seq 600); do grep -q "$1" err.txt && return 0; kill -0 $pid 2>/dev/null || return 1; sleep 0.2; done
  return 1
}
magenta() {  # the share of the window's pixels that are magenta
  import -window "$(xdotool search --name '^Veldmarch$' | head -1)" shot.png
  convert shot.png -fuzz 10% -fill black +opaque '#ff00ff' -fill white -opaque '#ff00ff' -format '%[fx:mean]' info:
}
wait_for 'watching' || { echo "the show did not start drawing"; cat err.txt; exit 3; }
sleep 1
echo "before the edit: $(magenta) magenta"
# Save as editors do: a new file moved over the old one.
sed 's/fragColor = vec4(colour + grain \/ 255.0, 1.0);/fragColor = vec4(1.0, 0.0, 1.0, 1.0);/' "$backdrop" > edit.tmp
grep -q 'vec4(1.0, 0.0, 1.0, 1.0)' edit.tmp || { echo "the edit did not apply"; exit 3; }
mv edit.tmp "$backdrop"
wait_for 'pic_back.glsl: reloaded' || { echo "the edit was not picked up"; cat err.txt; exit 3; }
# Paused, the picture stands still: only a change of program could change it now.
xdotool key space
sleep 1
echo "after the edit: $(magenta) magenta" | tee after.txt
# A broken edit in place: the error and the driver's log, and the show goes on.
sed -i 's/fragColor = vec4(1.0, 0.0, 1.0, 1.0);/fragColor = vec4(1.0, 0.0, 1.0, 1.0) +;/' "$backdrop"
wait_for 'Error compiling fragment shader' || { echo "the broken edit was not reported"; cat err.txt; exit 3; }
sleep 1
kill -0 $pid 2>/dev/null || { echo "the show ended on a broken shader"; cat err.txt; exit 3; }
echo "after the broken edit: $(magenta) magenta" | tee broken.txt
xdotool key Escape
wait $pid
INNER

(cd "$scratch/run" && SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" timeout 300 \
  bash "$scratch/edit.sh" "$backdrop" "$scratch/run/veldmarch") || fail "the watched show failed (code $?)"
share() { awk '{print $(NF-1)}' "$1"; }
after=$(share "$scratch/run/after.txt")
broken=$(share "$scratch/run/broken.txt")
awk -v s="$after" 'BEGIN { exit !(s > 0.05) }' || fail "the edited backdrop is not on screen"
awk -v a="$after" -v b="$broken" 'BEGIN { d = a - b; exit !(d < 0.01 && d > -0.01) }' \
  || fail "the last good backdrop did not keep running after a broken edit ($after then $broken magenta)"
grep -A3 'Error compiling fragment shader' "$scratch/run/err.txt" | head -4
echo "shader watch: ok"
