# The show's command line through the real program: refused values, a window
# of the asked size, a start time, a loop, and a start past the music's end.
source "$(dirname "$0")/common.sh"
music="data/Vantroque-Ein Farnstell in der Finsternis.mp3"
run_x() { SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1080x24" timeout 120 "$@"; }

# Bad options and values: usage on stderr, exit 2, and no window at all.
while IFS='|' read -r what args; do
  set +e
  # shellcheck disable=SC2086  # the table's arguments are meant to split
  (cd "$build" && timeout 20 ./veldmarch $args) > "$scratch/out.txt" 2> "$scratch/err.txt"
  code=$?
  set -e
  [ "$code" -eq 2 ] || fail "$what: exit code $code, not 2"
  grep -q '^usage: veldmarch' "$scratch/err.txt" || fail "$what: no usage on stderr: $(cat "$scratch/err.txt")"
done <<'TABLE'
unknown option|--fullscreen
start not a number|--start soon
start not finite|--start inf
negative start|--start -3
start past the end of the show|--start 500
unknown scene|--scene intro
start and scene together|--start 4 --scene ink
size without window|--size 640x360
size not WxH|--window --size 640
missing value|--monitor
TABLE

(cd "$build" && ./veldmarch --help) | grep -q -- '--scene NAME' || fail "--help does not print the usage"
(cd "$build" && ./veldmarch --version) | grep -q '^veldmarch ' || fail "--version does not print the version"

# A monitor that is not there is refused before anything opens.
set +e
(cd "$build" && run_x ./veldmarch --monitor 3) 2> "$scratch/err.txt"
code=$?
set -e
[ "$code" -eq 2 ] || fail "--monitor 3 on one screen: exit code $code, not 2"
grep -q 'no monitor 3' "$scratch/err.txt" || fail "--monitor 3: no reason given: $(cat "$scratch/err.txt")"

# Runs the show with the given options inside X, waits until it draws (the
# watch line comes after loading), takes the window's picture and presses
# Escape. Leaves geometry.txt, shot.png and err.txt in the folder.
cat > "$scratch/look.sh" <<'INNER'
set -u
"$@" 2> err.txt & pid=$!
for i in $(seq 600); do grep -q 'watching' err.txt 2>/dev/null && break; kill -0 $pid 2>/dev/null || break; sleep 0.2; done
sleep "${SETTLE:-1}"
if ! kill -0 $pid 2>/dev/null; then
  wait $pid
  echo "the show stopped by itself with code $?; stderr:"; cat err.txt; exit 3
fi
xwininfo -name Veldmarch > geometry.txt
import -window "$(xdotool search --name '^Veldmarch$' | head -1)" shot.png
xdotool key Escape
wait $pid
INNER

# A 640x360 window on a 1920x1080 desktop, starting in the closing shot.
# The show reads the data beside its executable, so each case runs a copy of
# it beside its own data tree.
mkdir "$scratch/window" && link_data "$scratch/window" && rm -f "$scratch/window/$music"
cp "$build/veldmarch" "$scratch/window/"
(cd "$scratch/window" && run_x bash "$scratch/look.sh" "$scratch/window/veldmarch" --window --size 640x360 --start 185 --watch) \
  || fail "the windowed show did not end with 0 on Escape (code $?)"
grep -q 'Width: 640' "$scratch/window/geometry.txt" || fail "window is not 640 wide: $(cat "$scratch/window/geometry.txt")"
grep -q 'Height: 360' "$scratch/window/geometry.txt" || fail "window is not 360 high"

# The picture is the closing shot's, not the opening's: nearer the frames the
# capture tool draws at 185-187 s than those at 0-2 s.
(cd "$build" && xvfb-run -a timeout 300 ./veldmarch-capture --size 640x360 --at 0 --at 1 --at 2 --at 185 --at 186 \
  --at 187 --out "$scratch/frames/") > /dev/null 2>&1 || fail "capture tool failed"
distance() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed 's/.*(\(.*\))/\1/'; }
best() {
  local b=9; for t in "$@"; do
    d=$(distance "$scratch/window/shot.png" "$scratch/frames/$t.png"); b=$(echo "$d $b" | awk '{print ($1 < $2) ? $1 : $2}')
  done; echo "$b"
}
near=$(best 185 186 187)
far=$(best 0 1 2)
echo "start 185: distance to 185-187 s $near, to 0-2 s $far"
awk -v n="$near" -v f="$far" 'BEGIN { exit !(n < 0.12 && n < f / 2) }' \
  || fail "the first frames do not look like music time 185 (near $near, far $far)"

# With --loop a two-second track starts again instead of ending the show: it
# is still running after twice its length, and still drawing.
mkdir "$scratch/loop" && link_data "$scratch/loop" && rm -f "$scratch/loop/$music"
ffmpeg -v error -f lavfi -i sine=frequency=440:duration=2 -ac 2 -ar 44100 "$scratch/loop/$music"
cp "$build/veldmarch" "$scratch/loop/"
(cd "$scratch/loop" && SETTLE=5 run_x bash "$scratch/look.sh" "$scratch/loop/veldmarch" --window --loop --watch) \
  || fail "the looping show did not keep running until Escape (code $?)"

# A start the music cannot reach is refused once the track's length is known.
set +e
(cd "$scratch/loop" && run_x "$scratch/loop/veldmarch" --window --start 5) 2> "$scratch/err.txt"
code=$?
set -e
[ "$code" -eq 2 ] || fail "--start 5 on a 2 s track: exit code $code, not 2"
grep -q '^usage: veldmarch' "$scratch/err.txt" || fail "--start 5 on a 2 s track: no usage"
echo "show options: ok"
