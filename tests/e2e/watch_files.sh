# Live shaders when a watched program file turns into something a loader
# refuses (a pipe, a link to a device, a folder, a link loop, nothing, a file
# past the length limit): one line says what it is now, the last good program
# keeps running and the show keeps drawing; then edits that add uniforms of
# types other than float and int reload twice over without ending the show.
source "$(dirname "$0")/common.sh"
on_display

# The show beside its own data tree, with real copies of the programs to edit.
run=$scratch/run
show_beside_data "$run"
own_programs "$run"
good=$scratch/pic_back.glsl
cp "$run/data/glsl/pic_back.glsl" "$good"

# Uniforms of types the reload must copy with calls of their own; used, so
# that they are active.
sed -e 's/^uniform vec4 u_color2;$/&\nuniform uint u_count;\nuniform mat3x4 u_tint;\nuniform uvec3 u_steps;/' \
    -e 's/^    fragColor = vec4(colour + grain \/ 255.0, 1.0);$/    if (u_count == 7u || u_steps.z == 3u) colour = u_tint[2].xyz;\n&/' \
    "$good" > "$scratch/typed.glsl"
grep -q 'u_tint\[2\]' "$scratch/typed.glsl" && grep -q 'uniform uvec3' "$scratch/typed.glsl" \
  || fail "the typed edit did not apply"

cd "$run"
target=data/glsl/pic_back.glsl
SDL_AUDIODRIVER=dummy ./veldmarch --window --size 320x180 --watch 2> err.txt & pid=$!
said watching "the show did not start"
# Each case replaces the file as something else and waits for its line; a
# show stuck in the previous case never prints the next.
while IFS='|' read -r what make line; do
  rm -rf "$target"
  eval "$make" < /dev/null
  said "$target: $line" "$what: no line '$target: $line'"
  echo "ok: $what"
done <<'TABLE'
a pipe|mkfifo "$target"|a pipe (FIFO), not a file; the last good program keeps running
a link to an endless device|ln -s /dev/zero "$target"|a device, not a file
a folder|mkdir "$target"|a folder, not a file
a link loop|ln -s pic_back.glsl "$target"|a symbolic link loop
nothing|:|the file is gone (deleted or renamed)
a file past the length limit|truncate -s 100000000 "$target"|100000000 bytes, more than the 16777216 allowed
TABLE
# Two edits in a row with the new uniforms: the second copies their values
# from the program the first made.
cp "$scratch/typed.glsl" "$target"
said "$target: reloaded" "the typed edit was not reloaded"
printf '// a second edit\n' >> "$target"
said "$target: reloaded" "the second typed edit was not reloaded" 2
# The watch looks before each frame is drawn: a line about one more change
# proves the frame drawn with the new program went through.
pipes=$(grep -cF "$target: a pipe" err.txt)
rm "$target" && mkfifo "$target"
said "$target: a pipe" "no frame after the edits" $((pipes + 1))
window=$(window_of $pid) || fail "no window of the show; stderr: $(cat err.txt)"
quit $pid "$window" || fail "the show ended with $?: $(cat err.txt)"
! grep -q 'GL error\|Error compiling\|Error linking' err.txt || fail "an error: $(cat err.txt)"
echo "watch files: ok"
