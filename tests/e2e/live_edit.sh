# Live shaders: with --watch a program file edited while the show runs is
# rebuilt and its picture reaches the screen, and a broken edit leaves the
# last good program running. One row per program: the opening's backdrop, and
# the ink's paper, which the scene draws once and copies on later frames (the
# copy must follow the program, not only the framebuffer, viewport and
# opacity). Paused, the picture stands still, so only the new program can
# change it: the edit paints the program's output magenta.
source "$(dirname "$0")/common.sh"

# what | music time the show starts at (without music the wall clock runs
# from there) | program file | its output line | the line that paints magenta
# instead | the least share of the window that must turn magenta
rows() {
  cat <<'TABLE'
backdrop|0|pic_back.glsl|fragColor = vec4(colour + grain / 255.0, 1.0);|fragColor = vec4(1.0, 0.0, 1.0, 1.0);|0.05
paper|95|ink_bg.glsl|fragColor = vec4(paper, u_alpha * u_color.a);|fragColor = vec4(1.0, 0.0, 1.0, u_alpha);|0.3
TABLE
}

# The share of the window's pixels that are magenta.
magenta() {
  import -window "$window" shot.png
  convert shot.png -fuzz 10% -fill black +opaque '#ff00ff' -fill white -opaque '#ff00ff' -format '%[fx:mean]' info:
}
# Whether two pictures of the window a few frames apart are the same.
still() {
  import -window "$window" a.png
  frames 3
  import -window "$window" b.png
  [ "$(compare -metric AE a.png b.png null: 2>&1)" = 0 ]
}
# replace FROM TO: the program with the line FROM replaced by TO, saved as
# editors do: a new file moved over the old one.
replace() {
  local text
  text=$(< "$program")
  [[ $text == *"$1"* ]] || fail "$what: no line '$1' in $program"
  printf '%s\n' "${text/"$1"/"$2"}" > edit.tmp
  mv edit.tmp "$program"
}

# Run again with a row's name: that row, on an X server of its own.
if [ -n "${2:-}" ]; then
  IFS='|' read -r what start file line painted share < <(rows | grep "^$2|")
  show_beside_data "$scratch/run"
  own_programs "$scratch/run"
  program="$scratch/run/data/glsl/$file"
  cd "$scratch/run"
  SDL_AUDIODRIVER=dummy "${stamped[@]}" swaps.log ./veldmarch --window --size 640x360 --watch --start "$start" \
    2> err.txt & pid=$!
  said watching "$what: the show did not start drawing"
  window=$(window_of $pid) || fail "$what: no window; stderr: $(cat err.txt)"
  frames 3
  press "$window" space
  within 30 still || fail "$what: the picture does not stand still after space"
  before=$(magenta)
  below "$before" 0.01 || fail "$what: magenta on screen before the edit ($before)"

  replace "$line" "$painted"
  said "$file: reloaded" "$what: the edit was not picked up"
  frames 3
  after=$(magenta)
  echo "$what: $before magenta before the edit, $after after"
  above "$after" "$share" || fail "$what: the edited program is not on screen ($after magenta)"

  # A broken edit: the error and the driver's log, and the show goes on.
  replace "$painted" "${painted%;} +;"
  said 'Error compiling fragment shader' "$what: the broken edit was not reported"
  frames 3
  running $pid || fail "$what: the show ended on a broken program; stderr: $(cat err.txt)"
  broken=$(magenta)
  number "$broken" && below "$(awk -v a="$after" -v b="$broken" 'BEGIN { d = a - b; print d < 0 ? -d : d }')" 0.01 ||
    fail "$what: the last good program did not keep running after a broken edit ($after then $broken magenta)"
  grep -A3 'Error compiling fragment shader' err.txt | head -4
  quit $pid "$window" || fail "$what: the watched show did not end with 0 on Escape (code $?)"
  exit 0
fi

# Each row's show on a server of its own, as a key sent to one show's window
# could still be held down when the next show comes up.
while IFS='|' read -r what _; do
  again_on_display "$what" < /dev/null || fail "$what (above)"
  echo "ok: $what"
done < <(rows)
echo "live edit: ok"
