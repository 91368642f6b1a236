# The music file at run time: one that is there but cannot be played (a pipe,
# bytes that are no MP3, another sample rate, a folder) leaves the show on
# the wall clock, says why in one line naming the file, and Escape still ends
# it with code 0. A track cut short plays, and its line gives its length
# against the show's. A missing file is the silent show it always was.
source "$(dirname "$0")/common.sh"
tone() { ffmpeg -nostdin -v error -f lavfi -i "sine=frequency=440:duration=2" "$@"; }

# Run again with a row's folder: starts the show there, waits until it has
# loaded, then presses Escape in its window until it ends; the show's exit
# code goes to code.txt.
if [ -n "${2:-}" ]; then
  cd "$2"
  SDL_AUDIODRIVER=dummy ./veldmarch --window --size 320x180 --watch 2> err.txt & pid=$!
  said watching "the show did not come up"
  window=$(window_of $pid) || fail "no window; stderr: $(cat err.txt)"
  code=0
  quit $pid "$window" || code=$?
  echo "$code" > code.txt
  exit 0
fi

# One row: the show's run and its line; a message on stdout when it fails.
# Each row's show gets an X server of its own: on a shared one, once a key
# went to a window already gone (an X error), the next rows' shows ended as
# soon as they came up, as if Escape were still held down.
check_row() {
  again_on_display "$run" < /dev/null || { echo "the show did not run until Escape"; return; }
  local code said
  code=$(cat "$run/code.txt")
  [ "$code" = 0 ] || { echo "exit code $code: $(cat "$run/err.txt")"; return; }
  said=$(grep -cF "$run/$music" "$run/err.txt" || true)
  if [ -z "$line" ]; then
    [ "$said" = 0 ] || echo "a line for a missing file: $(cat "$run/err.txt")"
  elif [ "$said" != 1 ]; then
    echo "not one line about the music: $(cat "$run/err.txt")"
  elif ! grep -F "$run/$music" "$run/err.txt" | grep -qF "${line//@/$run/$music}"; then
    echo "the line does not begin '$line': $(cat "$run/err.txt")"
  fi
}

# what | how the music file is made (in the run folder; no '|' in it) | how
# the one line naming the file begins, @ standing for the file, or nothing
# for no line
failures=0
while IFS='|' read -r what make line; do
  run="$scratch/$what"
  show_beside_data "$run"
  (cd "$run" && eval "$make") < /dev/null
  problem=$(check_row)
  if [ -z "$problem" ]; then echo "ok: $what"; else echo "FAIL: $what: $problem" >&2; failures=$((failures + 1)); fi
done <<'TABLE'
a pipe|mkfifo "$music"|the music does not play, the show runs on the wall clock: @: not a regular file (a pipe or a device)
an image in place of the music|cp -L data/splash.png "$music"|the music does not play, the show runs on the wall clock: @: not an MP3 the decoder can read: 
48 kHz|tone -ar 48000 -ac 2 "$music"|the music does not play, the show runs on the wall clock: @: 48000 Hz audio; the show plays 44100 Hz
mono 8 kHz|tone -ar 8000 -ac 1 "$music"|the music does not play, the show runs on the wall clock: @: 8000 Hz audio; the show plays 44100 Hz
a folder|mkdir "$music"|the music does not play, the show runs on the wall clock: @: a folder, not a file
the track cut short at 100 s|head -c 3200000 "$build/$music" > "$music"|the music ends before the show does: @: 100.0 s of music, the show runs 193.0 s
missing|:|
TABLE
[ "$failures" = 0 ] || fail "$failures of the rows above"
echo "music file: ok"
