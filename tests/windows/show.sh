# The Windows show under Wine, started from the unpacked release. Sourced by
# run.sh.
music="data/Vantroque-Ein Farnstell in der Finsternis.mp3"
# Loading under Wine on a software renderer, on a busy machine, is slow.
limit=900

# Options: a bad one ends with 2 and the usage on stderr; --version prints.
code=$(run_windows bad "$show" $limit "$show/veldmarch.exe" --window --bogus)
expect_exit "a bad option" 2 "$code" bad
grep -q '^veldmarch: ' "$scratch/bad.err" || fail "no usage error on stderr: $(head -3 "$scratch/bad.err")"
code=$(run_windows version "$show" $limit "$show/veldmarch.exe" --version)
expect_exit "--version" 0 "$code" version
grep -q '^veldmarch [0-9]' "$scratch/version.out" || fail "--version printed: $(head -3 "$scratch/version.out")"

# The release as unpacked plays the real track's last seconds to the end.
code=$(run_windows ending "$show" $limit "$show/veldmarch.exe" --window --start 190)
expect_exit "the end of the music" 0 "$code" ending

# A two-second track plays to its end. The copies share the release's files
# through hard links; each changes only what it replaces.
copy() { cp -al "$show" "$folder/$1"; }
copy "short track"
rm "$folder/short track/$music"
ffmpeg -v error -f lavfi -i sine=frequency=440:duration=2 -ac 2 -ar 44100 "$folder/short track/$music"
code=$(run_windows short "$folder/short track" $limit "$folder/short track/veldmarch.exe" --window)
expect_exit "the end of a two-second track" 0 "$code" short

# Escape ends the show with 0, here while the window is showing the loading.
start_windows escape "$show" "$show/veldmarch.exe" --window
pid=$started_pid
window=$(wait_window Veldmarch $limit "$pid")
if [ -n "$window" ]; then
  focus "$window"
  xdotool key Escape
  code=$(finish_windows escape "$pid" $limit)
  expect_exit "Escape during the loading" 0 "$code" escape
else
  fail "no Veldmarch window: $(tail -3 "$scratch/escape.err")"
fi

# A missing shader: the "Error" box with the message and the file's full path
# on its second line (the same text as on stderr), then exit code 1 once it is
# closed. Its title and text are read back from the box itself through Wine.
copy "broken"
rm "$folder/broken/data/glsl/flat.glsl"
start_windows fatal "$folder/broken" "$folder/broken/veldmarch.exe" --window
pid=$started_pid
box=$(wait_window Error $limit "$pid")
if [ -n "$box" ]; then
  expected="$(printf 'open failed: No such file or directory\n%s\\data\\glsl\\flat.glsl' "$(winepath -w "$folder/broken")")"
  text=$(box_text 60)
  title=$(head -1 <<< "$text")
  message=$(tail -n +2 <<< "$text")
  if [ "$title" = Error ]; then pass "the box's title: $title"; else fail "the box's title is \"$title\", not \"Error\""; fi
  if [ "$message" = "$expected" ]; then pass "the box's text: ${message//$'\n'/ | }"; else fail "the Error box reads: $message"; fi
  focus "$box"
  xdotool key Return
  code=$(finish_windows fatal "$pid" $limit)
  expect_exit "closing the Error box" 1 "$code" fatal
  [ "$(tr -d '\r' < "$scratch/fatal.err")" = "$expected" ] || fail "stderr: $(cat "$scratch/fatal.err")"
else
  fail "no Error box: $(tail -3 "$scratch/fatal.err")"
fi
