# The Windows show under Wine, started from the unpacked release. Sourced by
# run.sh.
# Loading under Wine on a software renderer, on a busy machine, is slow.
limit=900
source "$here/../support/sound.sh"

# Copies of the release share its files through hard links; each changes
# only what it replaces.
copy() { cp -al "$show" "$folder/$1"; }
# tone FOLDER SECONDS RATE: the copy's track replaced by a 440 Hz tone.
tone() {
  copy "$1"
  rm "$folder/$1/$music"
  ffmpeg -v error -f lavfi -i "sine=frequency=440:duration=$2" -ac 2 -ar "$3" "$folder/$1/$music"
}
tone "short track" 2 44100
tone "48 kHz track" 3 48000
tone "no image" 2 44100
rm "$folder/no image/data/rocket/rocket.png"
copy "broken"
rm "$folder/broken/data/glsl/flat.glsl"

# Options from a console: a bad one ends with 2 and the usage on stderr;
# --version prints.
code=$(run_windows bad "$show" $limit "$show/veldmarch.exe" --window --bogus)
expect_exit "a bad option" 2 "$code" bad
grep -q '^veldmarch: ' "$scratch/bad.err" || fail "no usage error on stderr: $(head -3 "$scratch/bad.err")"
code=$(run_windows version "$show" $limit "$show/veldmarch.exe" --version)
expect_exit "--version" 0 "$code" version
grep -q '^veldmarch [0-9]' "$scratch/version.out" || fail "--version printed: $(head -3 "$scratch/version.out")"

# Plays to the end of its music, held by the seconds the speaker got (SDL's
# disk driver writes them, at the pace of a real device): a show whose music
# never plays runs on the wall clock to the same exit code, and is heard for
# 0 s. What it should hear is the track's own sound from the start on,
# decoded on Linux; the last buffer may still be on its way at the end.
# heard_check CHECK NAME DIR EXPECTED_SECONDS ARGS...
heard_check() {
  local check=$1 name=$2 dir=$3 expected=$4 code heard; shift 4
  code=$(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$(winepath -w "$scratch/$name.raw")" \
    run_windows "$name" "$dir" $limit "$dir/veldmarch.exe" "$@")
  expect_exit "$check" 0 "$code" "$name"
  heard=0
  [ ! -f "$scratch/$name.raw" ] || heard=$(heard_seconds "$scratch/$name.raw")
  if awk -v h="$heard" -v e="$expected" 'BEGIN { exit !(h > e - 0.1 && h < e + 0.05) }'; then
    pass "$check: heard $heard s of $expected s"
  else
    fail "$check: heard $heard s, not $expected s"
  fi
}
ffmpeg -v error -ss 190 -i "$show/$music" -f s16le -ac 2 -ar 44100 - > "$scratch/track-end.raw"
heard_check "the end of the music" ending "$show" "$(heard_seconds "$scratch/track-end.raw")" --window --start 190
heard_check "the end of a two-second track" short "$folder/short track" 2.000 --window

# Escape ends the show with 0, here while the window is showing the loading.
start_windows escape "$show" "$show/veldmarch.exe" --window
pid=$started_pid
window=$(wait_window Veldmarch $limit "$pid")
if [ -n "$window" ]; then
  if focus "$window" "Escape"; then xdotool key Escape; else kill "$pid"; fi
  code=$(finish_windows escape "$pid" $limit)
  expect_exit "Escape during the loading" 0 "$code" escape
else
  fail "no Veldmarch window: $(tail -3 "$scratch/escape.err")"
fi

# A missing shader: the "Error" box with the message and the file's full path
# on its second line (the same text as on stderr), then exit code 1 once it is
# closed. Its title and text are read back from the box itself through Wine.
start_windows fatal "$folder/broken" "$folder/broken/veldmarch.exe" --window
pid=$started_pid
box=$(wait_window Error $limit "$pid")
if [ -n "$box" ]; then
  expected="$(printf 'open failed: No such file or directory\n%s\\data\\glsl\\flat.glsl' "$(winepath -w "$folder/broken")")"
  text=$(box_text 60 "$pid")
  title=$(head -1 <<< "$text")
  message=$(tail -n +2 <<< "$text")
  if [ "$title" = Error ]; then pass "the box's title: $title"; else fail "the box's title is \"$title\", not \"Error\""; fi
  if [ "$message" = "$expected" ]; then pass "the box's text: ${message//$'\n'/ | }"; else fail "the Error box reads: $message"; fi
  if focus "$box" "closing the Error box"; then xdotool key Return; else kill "$pid"; fi
  code=$(finish_windows fatal "$pid" $limit)
  expect_exit "closing the Error box" 1 "$code" fatal
  [ "$(tr -d '\r' < "$scratch/fatal.err")" = "$expected" ] || fail "stderr: $(cat "$scratch/fatal.err")"
else
  fail "no Error box: $(tail -3 "$scratch/fatal.err")"
fi

# Started as Explorer starts it (no console, no standard streams), the show
# tells the viewer in a box what it would print: a usage error in a box
# titled Veldmarch, a soft failure in one before the show plays, a fatal
# error in the Error box. Each box is read, then its OK pressed; then the
# program's exit code.
# check|folder|arguments|box title|the message's first line begins|exit code
no_console_rows=(
  "a bad option|$show|--window --bogus|Veldmarch|veldmarch: unknown option --bogus|2"
  "a start past a short track|$folder/short track|--window --start 190|Veldmarch|veldmarch: the music ends before 190 s|2"
  "a 48 kHz track|$folder/48 kHz track|--window --start 192.5|Veldmarch|the music does not play, the show runs on the wall clock: |0"
  "a missing image|$folder/no image|--window --start 1.5|Veldmarch|an image does not load, its texture stays empty: |0"
  "a missing shader|$folder/broken|--window|Error|open failed: No such file or directory|1"
)
n=0
for row in "${no_console_rows[@]}"; do
  IFS='|' read -r check dir args title begins expected_code <<< "$row"
  name=noconsole$((n += 1))
  # shellcheck disable=SC2086
  no_console=1 start_windows "$name" "$dir" "$dir/veldmarch.exe" $args
  pid=$started_pid
  text=$(box_text $limit "$pid" "$title" --close)
  first=$(sed -n 2p <<< "$text")
  if [ "${first#"$begins"}" != "$first" ]; then
    pass "$check, without a console: the \"$title\" box: $first"
  else
    fail "$check, without a console: no \"$title\" box beginning \"$begins\"; it reads: ${text//$'\n'/ | }"
  fi
  code=$(finish_windows "$name" "$pid" $limit)
  expect_exit "$check, without a console" "$expected_code" "$code" "$name"
done
