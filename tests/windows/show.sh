# The Windows show under Wine, started from the unpacked release. Sourced by
# run.sh.
music="data/Vantroque-Ein Farnstell in der Finsternis.mp3"
# Loading under Wine on a software renderer, on a busy machine, is slow.
limit=900

# Options: a bad one ends with 2 and the usage on stderr; --version prints.
code=$(run_windows bad "$show" $limit "$show/veldmarch.exe" --window --bogus)
[ "$code" = 2 ] || fail "a bad option ended with $code, not 2"
grep -q '^veldmarch: ' "$scratch/bad.err" || fail "no usage error on stderr: $(head -3 "$scratch/bad.err")"
code=$(run_windows version "$show" $limit "$show/veldmarch.exe" --version)
[ "$code" = 0 ] || fail "--version ended with $code"
grep -q '^veldmarch [0-9]' "$scratch/version.out" || fail "--version printed: $(head -3 "$scratch/version.out")"

# The release as unpacked plays the real track's last seconds to the end.
code=$(run_windows ending "$show" $limit "$show/veldmarch.exe" --window --start 190)
[ "$code" = 0 ] || fail "the show did not end with 0 at the end of the music ($code): $(tail -3 "$scratch/ending.err")"

# A two-second track plays to its end. The copies share the release's files
# through hard links; each changes only what it replaces.
copy() { cp -al "$show" "$folder/$1"; }
copy "short track"
rm "$folder/short track/$music"
ffmpeg -v error -f lavfi -i sine=frequency=440:duration=2 -ac 2 -ar 44100 "$folder/short track/$music"
code=$(run_windows short "$folder/short track" $limit "$folder/short track/veldmarch.exe" --window)
[ "$code" = 0 ] || fail "the short track did not end the show with 0 ($code): $(tail -3 "$scratch/short.err")"

# Escape ends the show with 0, here while the window is showing the loading.
start_windows escape "$show" "$show/veldmarch.exe" --window
pid=$started_pid
window=$(wait_window Veldmarch $limit)
if [ -n "$window" ]; then
  focus "$window"
  xdotool key Escape
  code=$(finish_windows escape "$pid" $limit)
  [ "$code" = 0 ] || fail "Escape ended the show with $code"
else
  fail "no Veldmarch window: $(tail -3 "$scratch/escape.err")"
fi

# A missing shader: the "Error" box with the message and the file's full path
# (the same text as on stderr), then exit code 1 once it is closed. Ctrl+C in a
# message box copies its text, which Wine hands to the X clipboard.
copy "broken"
rm "$folder/broken/data/glsl/flat.glsl"
start_windows fatal "$folder/broken" "$folder/broken/veldmarch.exe" --window
pid=$started_pid
box=$(wait_window Error $limit)
if [ -n "$box" ]; then
  expected="$(printf 'open failed: No such file or directory\n%s\\data\\glsl\\flat.glsl' "$(winepath -w "$folder/broken")")"
  focus "$box"
  xdotool key ctrl+c
  text=""
  deadline=$((SECONDS + 30))
  until [[ $text == *"$expected"* ]] || [ $SECONDS -ge $deadline ]; do
    sleep 0.2
    text=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r') || true
  done
  [[ $text == *"$expected"* ]] || fail "the Error box reads: $text"
  focus "$box"
  xdotool key Return
  code=$(finish_windows fatal "$pid" $limit)
  [ "$code" = 1 ] || fail "closing the Error box ended the show with $code, not 1"
  [ "$(tr -d '\r' < "$scratch/fatal.err")" = "$expected" ] || fail "stderr: $(cat "$scratch/fatal.err")"
else
  fail "no Error box: $(tail -3 "$scratch/fatal.err")"
fi
