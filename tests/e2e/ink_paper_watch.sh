# The ink scene draws its paper once and copies it on later frames; a live
# edit of the paper's program must still reach the screen: the copy follows
# the program, not only the framebuffer, viewport and opacity.
source "$(dirname "$0")/common.sh"

# The data tree as links with a real copy of the programs, the show beside it.
show_beside_data "$scratch/run"
own_programs "$scratch/run"
paper="$scratch/run/data/glsl/ink_bg.glsl"

cat > "$scratch/edit.sh" <<'INNER'
set -u
paper=$1; shift
# Without music the wall clock runs from the start time: the ink on screen.
"$@" --window --size 640x360 --watch --start 95 2> err.txt & pid=$!
wait_for() {  # a line on stderr, while the show runs
  for i in $(seq 600); do grep -q "$1" err.txt && return 0; kill -0 $pid 2>/dev/null || return 1; sleep 0.2; done
  return 1
}
magenta() {  # the share of the window's pixels that are magenta
  import -window "$(xdotool search --name '^Veldmarch$' | head -1)" shot.png
  convert shot.png -fuzz 10% -fill black +opaque '#ff00ff' -fill white -opaque '#ff00ff' -format '%[fx:mean]' info:
}
wait_for 'watching' || { echo "the show did not start drawing"; cat err.txt; exit 3; }
sleep 1
# Paused, the picture stands still (the ink keeps drawing the same moment,
# from its copy of the paper): only the new program could change it now.
xdotool key space
sleep 1
echo "before the edit: $(magenta) magenta" | tee before.txt
# Save as editors do: a new file moved over the old one.
sed 's/fragColor = vec4(paper, u_alpha \* u_color.a);/fragColor = vec4(1.0, 0.0, 1.0, u_alpha);/' "$paper" > edit.tmp
grep -q 'vec4(1.0, 0.0, 1.0, u_alpha)' edit.tmp || { echo "the edit did not apply"; exit 3; }
mv edit.tmp "$paper"
wait_for 'ink_bg.glsl: reloaded' || { echo "the edit was not picked up"; cat err.txt; exit 3; }
sleep 1
echo "after the edit: $(magenta) magenta" | tee after.txt
xdotool key Escape
wait $pid
INNER

(cd "$scratch/run" && SDL_AUDIODRIVER=dummy with_display timeout 300 \
  bash "$scratch/edit.sh" "$paper" "$scratch/run/veldmarch") || fail "the watched show failed (code $?)"
share() { awk '{print $(NF-1)}' "$1"; }
before=$(share "$scratch/run/before.txt")
after=$(share "$scratch/run/after.txt")
awk -v s="$before" 'BEGIN { exit !(s < 0.01) }' || fail "magenta on screen before the edit ($before)"
# Blots cover part of the sheet; the rest is paper.
awk -v s="$after" 'BEGIN { exit !(s > 0.3) }' || fail "the edited paper is not on screen ($after magenta)"
echo "ink paper watch: ok"
