# The Windows capture tool as a Windows program: file names in any script,
# a console refused as a file, the data found beside its executable from any
# folder, and videos through ffmpeg started without a shell. Sourced by
# run.sh.

# capture NAME DIR ARGS...: the tool of the release, started in DIR.
capture() { local name=$1 dir=$2; shift 2; run_windows "$name" "$dir" 1800 "$show/veldmarch-capture.exe" "$@"; }
# The Windows form of a path under the scratch folder.
windows_path() { winepath -w "$1"; }

# Frames under names no ANSI code page spells, started from the folder above
# the release (no data/ there).
names=("Δοκιμή" "測試" "🎵 nuit")
n=0
for name in "${names[@]}"; do
  n=$((n + 1))
  mkdir -p "$scratch/out/$name"
  code=$(capture "name$n" "$folder" --size 64x36 --at 1 --out "$(windows_path "$scratch/out/$name/$name.png")")
  expect_exit "a frame named $name, from another folder" 0 "$code" "name$n"
  [ "$(identify -format %wx%h "$scratch/out/$name/$name.png" 2>&1)" = 64x36 ] ||
    fail "no 64x36 frame $name/$name.png: $(ls "$scratch/out/$name")"
done

# A console is not a file: PNG bytes would land on the screen. (The name
# is made absolute first, as every output name is.)
code=$(capture con "$show" --size 64x36 --at 1 --out CON)
expect_exit "--out CON" 1 "$code" con
grep -q '^veldmarch-capture: cannot write .*CON: a console, not a file' "$scratch/con.err" || fail "--out CON: $(tr -d '\r' < "$scratch/con.err")"

# A video through a stand-in ffmpeg.exe on the PATH, which writes down the
# arguments it got: the music's and the video's file names arrive whole, and
# so do all the frames (64x36 RGB, 5 of them).
stand_in=$scratch/ffmpeg
mkdir -p "$stand_in"
x86_64-w64-mingw32-gcc-posix -O2 -Wall -Wextra -Werror "$here/ffmpeg-stand-in.c" -o "$stand_in/ffmpeg.exe" -lshell32
video="$(windows_path "$scratch/out/Δοκιμή")\\clip 1.mp4"
code=$(WINEPATH="$(windows_path "$stand_in")" capture video "$show" --size 64x36 --from 10 --to 10.5 --fps 10 \
  --video "$video")
expect_exit "a video through ffmpeg" 0 "$code" video
expected_arguments=$(printf '%s\n' -y -loglevel error -f rawvideo -pix_fmt rgb24 -s 64x36 -r 10.000000 -i - \
  -ss 10.000000 -t 0.500000 -i "$music" -c:a aac -b:a 192k -c:v libx264 -preset medium -crf 18 -pix_fmt yuv420p \
  -shortest -- "$video" stdin-bytes=$((64 * 36 * 3 * 5)))
got_arguments=$(tr -d '\r' < "$show/ffmpeg-arguments.txt" 2> /dev/null || true)
if [ "$got_arguments" = "$expected_arguments" ]; then
  pass "ffmpeg got its arguments whole: ${got_arguments//$'\n'/ }"
else
  fail "ffmpeg got: ${got_arguments//$'\n'/ | }"
fi

# Without ffmpeg the tool says so, and where it looked, before it renders.
code=$(capture noffmpeg "$show" --size 64x36 --from 10 --to 10.5 --fps 10 --video "$(windows_path "$scratch/out/v.mp4")")
expect_exit "a video without ffmpeg" 1 "$code" noffmpeg
tr -d '\r' < "$scratch/noffmpeg.err" > "$scratch/noffmpeg.txt"
if ! grep -q '^veldmarch-capture: --video needs ffmpeg, which was not found; looked in:$' "$scratch/noffmpeg.txt" ||
   ! grep -qxF "  $(windows_path "$show")" "$scratch/noffmpeg.txt"; then
  fail "without ffmpeg: $(cat "$scratch/noffmpeg.txt")"
fi
! grep -q 'frames' "$scratch/noffmpeg.txt" || fail "without ffmpeg, frames were rendered: $(cat "$scratch/noffmpeg.txt")"
