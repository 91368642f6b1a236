# Live shaders: with --watch an edited program file is rebuilt while the show
# runs, and a broken edit leaves the last good program running.
source "$(dirname "$0")/common.sh"
on_display

# The data tree as links, but with real copies of the programs to edit, and
# the show beside it, since it reads the data next to its executable.
show_beside_data "$scratch/run"
own_programs "$scratch/run"
backdrop="$scratch/run/data/glsl/pic_back.glsl"
cd "$scratch/run"
(SDL_AUDIODRIVER=dummy stamped swaps.log exec ./veldmarch --window --size 640x360 --watch 2> err.txt) & pid=$!

said watching "the show did not start drawing"
window=$(window_of $pid) || fail "no window; stderr: $(cat err.txt)"
frames 3
# Paused in the opening, whose backdrop the edit paints, the picture stands
# still: only a change of program can change it now.
press "$window" space
within 30 still || fail "the picture does not stand still after space"
echo "before the edit: $(magenta) magenta"
# Save as editors do: a new file moved over the old one.
sed 's/fragColor = vec4(colour + grain \/ 255.0, 1.0);/fragColor = vec4(1.0, 0.0, 1.0, 1.0);/' "$backdrop" > edit.tmp
grep -q 'vec4(1.0, 0.0, 1.0, 1.0)' edit.tmp || fail "the edit did not apply"
mv edit.tmp "$backdrop"
said 'pic_back.glsl: reloaded' "the edit was not picked up"
frames 3
after=$(magenta)
echo "after the edit: $after magenta"
# A broken edit in place: the error and the driver's log, and the show goes on.
sed -i 's/fragColor = vec4(1.0, 0.0, 1.0, 1.0);/fragColor = vec4(1.0, 0.0, 1.0, 1.0) +;/' "$backdrop"
said 'Error compiling fragment shader' "the broken edit was not reported"
frames 3
running $pid || fail "the show ended on a broken shader; stderr: $(cat err.txt)"
broken=$(magenta)
echo "after the broken edit: $broken magenta"
quit $pid "$window" || fail "the watched show did not end with 0 on Escape (code $?)"

awk -v s="$after" 'BEGIN { exit !(s > 0.05) }' || fail "the edited backdrop is not on screen"
awk -v a="$after" -v b="$broken" 'BEGIN { d = a - b; exit !(d < 0.01 && d > -0.01) }' \
  || fail "the last good backdrop did not keep running after a broken edit ($after then $broken magenta)"
grep -A3 'Error compiling fragment shader' err.txt | head -4
echo "shader watch: ok"
