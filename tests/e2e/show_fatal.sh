# A set-up failure shows the message in the "Error" box and on stderr, and
# ends the show with 1 once the box is closed. The show reads the data beside
# its executable wherever it is started from: this copy, beside a broken data
# tree, is started in the build folder, whose own data is whole.
source "$(dirname "$0")/common.sh"
on_display
mkdir "$scratch/broken" && link_data "$scratch/broken" && rm "$scratch/broken/data/glsl/flat.glsl"
cp "$build/veldmarch" "$scratch/broken/"
cd "$build"
SDL_AUDIODRIVER=dummy "$scratch/broken/veldmarch" 2> "$scratch/err.txt" & pid=$!
error_box() { box=$(xwininfo -name Error 2> /dev/null | awk '/Window id/ { print $4 }'); [ -n "$box" ] || ended $pid; }
within 60 error_box && [ -n "$box" ] || fail "no Error box; stderr: $(cat "$scratch/err.txt")"
# The viewer presses OK: the box gets the focus (there is no window manager) and Return.
code=0
quit $pid "$box" Return || code=$?
[ "$code" = 1 ] || fail "exit code $code, not 1"
# The system's words, then the file that could not be opened.
printf 'open failed: No such file or directory\n%s\n' "$scratch/broken/data/glsl/flat.glsl" > "$scratch/expected.txt"
cmp -s "$scratch/expected.txt" "$scratch/err.txt" || fail "wrong message: $(cat "$scratch/err.txt")"
echo "show fatal: ok"
