# The capture tool renders the music time it is given to the sample, with the
# show's track and on the wall clock, and refuses a time it cannot reach
# before it renders anything.
source "$(dirname "$0")/common.sh"
on_display
cd "$build"
# The copy of the tool in the working folder, beside the data it reads.
capture() { "$PWD/veldmarch-capture" --size 160x90 "$@"; }
refused() { local code=0; "$@" 2> "$scratch/err.txt" || code=$?; [ $code = 2 ] || fail "$* ended with $code, not 2"; }
no_frames() { [ -z "$(ls -A "$1" 2>/dev/null)" ] || fail "$2 wrote $(ls "$1")"; }

# Times with two decimals are whole samples and read back as given; the end of
# forever (144 beats) falls between samples and lands on the next one, the
# same with the track and without it.
times="79.35 47.1 0.01 26.7 165.6 192.99 59.586208"
at=(); for t in $times; do at+=(--at "$t"); done
show_beside_data "$scratch/silent"
for dir in "$build" "$scratch/silent"; do
  (cd "$dir" && capture "${at[@]}" --out "$scratch/f/") > "$scratch/said.txt" || fail "capture in $dir failed"
  for t in 79.35 47.1 0.01 26.7 165.6 192.99; do
    grep -qxF "$scratch/f/$t.png at music time $t" "$scratch/said.txt" || fail "$t in $dir: $(cat "$scratch/said.txt")"
  done
  cat "$scratch/said.txt" >> "$scratch/both.txt"
done
[ "$(sort "$scratch/both.txt" | uniq -u)" = "" ] || fail "times differ without the track: $(cat "$scratch/both.txt")"

# A frame at forever's end draws the park alone; a log gets one progress line
# per tenth of the frames, each on a line of its own.
capture --bench --from 59.586208 --to 60.5 --fps 20 --json "$scratch/b.json" > /dev/null 2> "$scratch/log.txt" \
  || fail "the bench failed: $(cat "$scratch/log.txt")"
grep -q '"name": "forever", "frames": 0,' "$scratch/b.json" || fail "forever drew at its end: $(cat "$scratch/b.json")"
grep -q '"name": "park", "frames": 19,' "$scratch/b.json" || fail "park did not draw every frame"
! grep -q $'\r' "$scratch/log.txt" || fail "a log got carriage returns"
[ "$(grep -c '^ *[0-9]* / 19 frames, .* fps, .* left$' "$scratch/log.txt")" = 10 ] \
  || fail "not ten progress lines: $(cat "$scratch/log.txt")"

# Refused with 2 before any frame: absurd values, and times past what the clock
# can reach, on the wall clock (the show is over at 193 s) and with a track
# shorter than the show.
for bad in "--at 1e30" "--at nan" "--at -1" "--from 5 --to 4 --out $scratch/r/" "--fps 0 --bench" "--size 0x720 --at 1"; do
  refused capture $bad
done
(cd "$scratch/silent" && refused capture --at 100 --at 200 --out "$scratch/w/")
grep -q '200' "$scratch/err.txt" || fail "the refusal does not name the time: $(cat "$scratch/err.txt")"
no_frames "$scratch/w" "the refused wall-clock run"

show_beside_data "$scratch/short" 90
(cd "$scratch/short" && refused capture --at 50 --at 150 --out "$scratch/s/")
no_frames "$scratch/s" "the refused short-track run"
echo "capture times: ok"
