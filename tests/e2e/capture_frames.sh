# The capture tool renders frames, ranges, videos and benchmarks off screen.
source "$(dirname "$0")/common.sh"
on_display
cd "$build"

./veldmarch-capture --at 0.5 --out "$scratch/one.png"
[ "$(identify -format %wx%h "$scratch/one.png")" = 1280x720 ] || fail "one frame is not 1280x720"

./veldmarch-capture --size 640x480 --at 1 --at 2.5 --out "$scratch/many/"
[ "$(identify -format %wx%h "$scratch/many/2.5.png")" = 640x480 ] || fail "frames are not at --size"
[ -f "$scratch/many/1.png" ] || fail "missing frame 1"

./veldmarch-capture --size 320x180 --bench --from 0 --to 2 --fps 10 --json "$scratch/bench.json" > "$scratch/table.txt"
grep -q '^loading' "$scratch/table.txt" || fail "no loading time in the table"
[ "$(grep -c '"name"' "$scratch/bench.json")" = 9 ] || fail "the JSON does not list nine scenes"
grep -q '"name": "pics", "frames": 19' "$scratch/bench.json" || fail "pics did not draw 19 frames in (0, 2)"

./veldmarch-capture --size 320x180 --from 1 --to 2 --fps 25 --video "$scratch/part.mp4" 2>/dev/null
frames=$(ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames -of csv=p=0 "$scratch/part.mp4")
[ "$frames" = 25 ] || fail "the video has $frames frames, not 25"

# Unattended: a broken data tree ends the tool with the message on stderr and code 1.
mkdir "$scratch/broken" && link_data "$scratch/broken" && rm "$scratch/broken/data/glsl/flat+t.glsl"
code=0
(cd "$scratch/broken" && ./veldmarch-capture --at 1 --out x.png 2> err.txt) || code=$?
[ "$code" = 1 ] || fail "a missing shader ended the tool with $code, not 1"
grep -qx 'open failed: No such file or directory' "$scratch/broken/err.txt" || fail "wrong message: $(cat "$scratch/broken/err.txt")"
echo "capture frames: ok"
