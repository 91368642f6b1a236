# The music report tool on a file that is not the whole song: it says so and
# exits 1, instead of printing figures of sections with no sound (-inf).
source "$(dirname "$0")/common.sh"
report="$build/tools/music/veldmarch-music-report"
ffmpeg -nostdin -v error -f lavfi -i "sine=frequency=440:duration=1" -ac 2 -ar 44100 "$scratch/one-second.mp3"
code=0
timeout 600 "$report" "$scratch/one-second.mp3" > "$scratch/out.txt" 2> "$scratch/err.txt" || code=$?
[ "$code" = 1 ] || fail "a one-second file: exit code $code, not 1: $(head -5 "$scratch/out.txt")"
grep -qF "$scratch/one-second.mp3 lasts 1.0 s; the report measures the whole song" "$scratch/err.txt" \
  || fail "no reason given: $(cat "$scratch/err.txt")"
! grep -q 'inf' "$scratch/out.txt" || fail "figures of silence: $(grep inf "$scratch/out.txt" | head -3)"
echo "music report file: ok"
