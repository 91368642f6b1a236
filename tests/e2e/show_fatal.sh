# A set-up failure shows the message in the "Error" box and on stderr, and
# ends the show with 1 once the box is closed. The show reads the data beside
# its executable wherever it is started from: this copy, beside a broken data
# tree, is started in the build folder, whose own data is whole.
source "$(dirname "$0")/common.sh"
mkdir "$scratch/broken" && link_data "$scratch/broken" && rm "$scratch/broken/data/glsl/flat.glsl"
cp "$build/veldmarch" "$scratch/broken/"
cat > "$scratch/close-box.sh" <<'INNER'
set -u
"$1" 2> "$2" & pid=$!
for i in $(seq 100); do xwininfo -name Error > "$3" 2>/dev/null && break; sleep 0.1; done
box=$(awk '/Window id/ {print $4}' "$3")
[ -n "$box" ] || { echo "no Error box"; kill $pid; exit 3; }
# The viewer presses OK: focus the box (there is no window manager) and press Return.
xdotool windowfocus "$box"
sleep 0.2
xdotool key Return
wait $pid
INNER
set +e
(cd "$build" && SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" timeout 60 \
  bash "$scratch/close-box.sh" "$scratch/broken/veldmarch" "$scratch/err.txt" "$scratch/box.txt")
code=$?
set -e
[ "$code" = 1 ] || fail "exit code $code, not 1"
# The system's words, then the file that could not be opened.
printf 'open failed: No such file or directory\n%s\n' "$scratch/broken/data/glsl/flat.glsl" > "$scratch/expected.txt"
cmp -s "$scratch/expected.txt" "$scratch/err.txt" || fail "wrong message: $(cat "$scratch/err.txt")"
echo "show fatal: ok"
