# The show's command line through the real program: refused values, a window
# of the asked size, a start time, a loop, and a start past the music's end.
source "$(dirname "$0")/common.sh"
on_display

# Bad options and values: usage on stderr, exit 2, and no window at all: the
# cases run without a display, where opening a window would end in 1.
while IFS='|' read -r what args; do
  code=0
  # shellcheck disable=SC2086  # the table's arguments are meant to split
  (cd "$build" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 ./veldmarch $args) \
    > "$scratch/out.txt" 2> "$scratch/err.txt" || code=$?
  [ "$code" -eq 2 ] || fail "$what: exit code $code, not 2; stderr: $(cat "$scratch/err.txt")"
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

# The same into a full device: exit 1 with the reason on stderr, not a
# silent 0 with nothing printed.
while IFS='|' read -r what args; do
  code=0
  # shellcheck disable=SC2086  # the table's arguments are meant to split
  (cd "$build" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 ./veldmarch $args) > /dev/full 2> "$scratch/err.txt" ||
    code=$?
  [ "$code" -eq 1 ] || fail "$what: exit code $code, not 1; stderr: $(cat "$scratch/err.txt")"
  grep -q '^veldmarch: cannot write to the standard output: No space left on device' "$scratch/err.txt" ||
    fail "$what: no reason on stderr: $(cat "$scratch/err.txt")"
done <<'TABLE'
the usage into a full device|--help
the version into a full device|--version
TABLE

# A monitor that is not there is refused before anything opens.
code=0
(cd "$build" && SDL_AUDIODRIVER=dummy timeout 300 ./veldmarch --monitor 3) 2> "$scratch/err.txt" || code=$?
[ "$code" -eq 2 ] || fail "--monitor 3 on one screen: exit code $code, not 2"
grep -q 'no monitor 3' "$scratch/err.txt" || fail "--monitor 3: no reason given: $(cat "$scratch/err.txt")"

# look FOLDER OPTIONS...: runs the show in FOLDER with the options (and
# --watch, whose line comes after loading), its sound going to heard.raw,
# until it has drawn a few frames and, when UNTIL_HEARD says so, until that
# many more seconds of its sound were played out; pauses it when PAUSE is set;
# then takes the window's picture and presses Escape. Leaves geometry.txt,
# shot.png and err.txt there.
look() {
  local folder=$1 pid window loaded bytes; shift
  cd "$folder"
  (into_file heard.raw exec "${stamped[@]}" swaps.log ./veldmarch "$@" --watch 2> err.txt) & pid=$!
  said watching "the show stopped by itself"
  window=$(window_of $pid) || fail "no window; stderr: $(cat err.txt)"
  loaded=$(wc -l < swaps.log)
  within 60 drew swaps.log $((loaded + 2)) || fail "the show did not draw after loading"
  # Paused, the picture holds still however long a busy machine takes to look.
  [ -z "${PAUSE:-}" ] || press "$window" space
  if [ -n "${UNTIL_HEARD:-}" ]; then
    bytes=$(($(size_of heard.raw) + UNTIL_HEARD * 44100 * 4))
    within 120 eval '[ "$(size_of heard.raw)" -ge $bytes ] || ended $pid' || fail "the sound did not play on"
  fi
  running $pid || fail "the show stopped by itself; stderr: $(cat err.txt)"
  xwininfo -id "$window" > geometry.txt
  import -window "$window" shot.png
  quit $pid "$window" || fail "the show did not end with 0 on Escape (code $?)"
  cd - > /dev/null
}
size_of() { stat -c %s "$1" 2> /dev/null || echo 0; }

# A 640x360 window, starting in the closing shot. The show reads the data
# beside its executable, so each case runs a copy of it beside its own data tree.
show_beside_data "$scratch/window"
PAUSE=1 look "$scratch/window" --window --size 640x360 --start 185
grep -q 'Width: 640' "$scratch/window/geometry.txt" || fail "window is not 640 wide: $(cat "$scratch/window/geometry.txt")"
grep -q 'Height: 360' "$scratch/window/geometry.txt" || fail "window is not 360 high"

# nearest SHOT TIME...: how far SHOT is from the nearest of the capture
# tool's frames at those times (RMSE, 0 to 1).
nearest() {
  local shot=$1 best=9 d; shift
  for t in "$@"; do
    d=$(rmse "$shot" "$scratch/frames/$t.png")
    if below "$d" "$best"; then best=$d; fi
  done
  echo "$best"
}
(cd "$build" && timeout 300 ./veldmarch-capture --size 640x360 --at 0 --at 0.5 --at 1 --at 1.5 --at 2 \
  --at 4.5 --at 5 --at 5.5 --at 6 --at 6.5 --at 185 --at 186 --at 187 --at 188 --at 189 --at 190 --at 191 --at 192 \
  --out "$scratch/frames/") > /dev/null 2>&1 ||
  fail "capture tool failed"

# The picture is the closing shot's, not the opening's: nearer the frames the
# capture tool draws at 185-192 s than those at 0-2 s.
near=$(nearest "$scratch/window/shot.png" 185 186 187 188 189 190 191 192)
far=$(nearest "$scratch/window/shot.png" 0 1 2)
echo "start 185: distance to 185-192 s $near, to 0-2 s $far"
number "$near" && number "$far" && awk -v n="$near" -v f="$far" 'BEGIN { exit !(n < 0.12 && n < f / 2) }' \
  || fail "the first frames do not look like music time 185 (near $near, far $far)"

# With --loop a two-second track starts again instead of ending the show:
# after four times its length the show still runs, the speaker got the tone
# all along and still gets it at the end (a loop that restarted only the
# picture would fall silent), and the picture is again one of the first two
# seconds'.
show_beside_data "$scratch/loop" 2
UNTIL_HEARD=8 look "$scratch/loop" --window --size 640x360 --loop
heard=$(heard_seconds "$scratch/loop/heard.raw")
last=$(heard_seconds "$scratch/loop/heard.raw" 2)
echo "loop: $heard s of the tone heard, $last s in the last 2 s"
awk -v h="$heard" -v l="$last" 'BEGIN { exit !(h > 6 && l > 1.2) }' \
  || fail "the looping show played $heard s of the tone, $last s in the last 2 s"
near=$(nearest "$scratch/loop/shot.png" 0 0.5 1 1.5 2)
far=$(nearest "$scratch/loop/shot.png" 4.5 5 5.5 6 6.5)
echo "loop: distance to 0-2 s $near, to 4.5-6.5 s $far"
number "$near" && number "$far" && awk -v n="$near" -v f="$far" 'BEGIN { exit !(n < 0.12 && n < f / 2) }' \
  || fail "the looped picture does not look like music time 0-2 (near $near, far $far)"

# A start the music cannot reach is refused once the track's length is known.
code=0
(cd "$scratch/loop" && SDL_AUDIODRIVER=dummy timeout 300 ./veldmarch --window --start 5) 2> "$scratch/err.txt" || code=$?
[ "$code" -eq 2 ] || fail "--start 5 on a 2 s track: exit code $code, not 2"
grep -q '^usage: veldmarch' "$scratch/err.txt" || fail "--start 5 on a 2 s track: no usage"
echo "show options: ok"
