# A set-up failure shows the message in the "Error" box and on stderr, and
# ends the show with 1 once the box is closed.
source "$(dirname "$0")/common.sh"
mkdir "$scratch/broken" && link_data "$scratch/broken" && rm "$scratch/broken/data/glsl/flat.glsl"
cat > "$scratch/close-box.sh" <<'INNER'
set -u
"$1" 2> err.txt & pid=$!
for i in $(seq 100); do xwininfo -name Error > box.txt 2>/dev/null && break; sleep 0.1; done
box=$(awk '/Window id/ {print $4}' box.txt)
[ -n "$box" ] || { echo "no Error box"; kill $pid; exit 3; }
# The viewer presses OK: focus the box (there is no window manager) and press Return.
xdotool windowfocus "$box"
sleep 0.2
xdotool key Return
wait $pid
INNER
set +e
(cd "$scratch/broken" && SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" timeout 60 bash "$scratch/close-box.sh" "$build/veldmarch")
code=$?
set -e
[ "$code" = 1 ] || fail "exit code $code, not 1"
grep -qx 'open failed: No such file or directory' "$scratch/broken/err.txt" || fail "wrong message: $(cat "$scratch/broken/err.txt")"
echo "show fatal: ok"
