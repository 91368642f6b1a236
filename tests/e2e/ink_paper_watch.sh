# The ink scene draws its paper once and copies it on later frames; a live
# edit of the paper's program must still reach the screen: the copy follows
# the program, not only the framebuffer, viewport and opacity.
source "$(dirname "$0")/common.sh"
on_display

# The data tree as links with a real copy of the programs, the show beside it.
show_beside_data "$scratch/run"
own_programs "$scratch/run"
paper="$scratch/run/data/glsl/ink_bg.glsl"
cd "$scratch/run"
# Without music the wall clock runs from the start time: the ink on screen.
(SDL_AUDIODRIVER=dummy stamped swaps.log exec ./veldmarch --window --size 640x360 --watch --start 95 2> err.txt) & pid=$!

said watching "the show did not start drawing"
window=$(window_of $pid) || fail "no window; stderr: $(cat err.txt)"
frames 3
# Paused, the picture stands still (the ink keeps drawing the same moment,
# from its copy of the paper): only the new program could change it now.
press "$window" space
within 30 still || fail "the picture does not stand still after space"
before=$(magenta)
echo "before the edit: $before magenta"
# Save as editors do: a new file moved over the old one.
sed 's/fragColor = vec4(paper, u_alpha \* u_color.a);/fragColor = vec4(1.0, 0.0, 1.0, u_alpha);/' "$paper" > edit.tmp
grep -q 'vec4(1.0, 0.0, 1.0, u_alpha)' edit.tmp || fail "the edit did not apply"
mv edit.tmp "$paper"
said 'ink_bg.glsl: reloaded' "the edit was not picked up"
frames 3
after=$(magenta)
echo "after the edit: $after magenta"
quit $pid "$window" || fail "the watched show did not end with 0 on Escape (code $?)"

awk -v s="$before" 'BEGIN { exit !(s < 0.01) }' || fail "magenta on screen before the edit ($before)"
# Blots cover part of the sheet; the rest is paper.
awk -v s="$after" 'BEGIN { exit !(s > 0.3) }' || fail "the edited paper is not on screen ($after magenta)"
echo "ink paper watch: ok"
