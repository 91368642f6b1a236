# The music report tool on a file that is not the whole song: it says so and
# exits 1, instead of printing figures of sections with no sound (-inf), or
# of decoding hours of audio until the memory runs out.
source "$(dirname "$0")/common.sh"
report="$build/tools/music/veldmarch-music-report"
ffmpeg -nostdin -v error -f lavfi -i "sine=frequency=440:duration=1" -ac 2 -ar 44100 "$scratch/one-second.mp3"
# Ten hours: a minute of silence without a length header, its frames repeated.
ffmpeg -nostdin -v error -f lavfi -i "anullsrc=r=44100:cl=mono" -t 60 -b:a 32k -write_xing 0 "$scratch/minute.mp3"
for _ in $(seq 600); do cat "$scratch/minute.mp3"; done > "$scratch/ten-hours.mp3"
rm "$scratch/minute.mp3"

# what | file | the reason stderr must give (fixed text)
while IFS='|' read -r what file reason; do
  code=0
  timeout 600 "$report" "$file" > "$scratch/out.txt" 2> "$scratch/err.txt" || code=$?
  [ "$code" = 1 ] || fail "$what: exit code $code, not 1: $(head -5 "$scratch/out.txt") $(cat "$scratch/err.txt")"
  grep -qF "$reason" "$scratch/err.txt" || fail "$what: no reason given: $(cat "$scratch/err.txt")"
  ! grep -q 'inf' "$scratch/out.txt" || fail "$what: figures of silence: $(grep inf "$scratch/out.txt" | head -3)"
  echo "ok: $what"
done <<TABLE
a one-second file|$scratch/one-second.mp3|$scratch/one-second.mp3 lasts 1.0 s; the report measures the whole song
a ten-hour file|$scratch/ten-hours.mp3|$scratch/ten-hours.mp3: holds more than 2000 s of audio
TABLE
echo "music report file: ok"
