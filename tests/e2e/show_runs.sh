# The show opens fullscreen at the desktop's size, plays to the end of the
# music and ends with 0, or ends with 0 on Escape.
source "$(dirname "$0")/common.sh"
on_display

# Plays a two-second track to its end: the speaker gets all of it, and the
# show ends with 0. The show reads the data beside its executable, so each case
# runs a copy beside its own data tree; this one is started from another folder.
show_beside_data "$scratch/short" 2
(cd / && into_file "$scratch/heard.raw" timeout 300 "$scratch/short/veldmarch") \
  || fail "the show did not end with 0 at the end of the music (code $?)"
heard=$(heard_seconds "$scratch/heard.raw")
echo "the show played $heard s of its 2 s track"
# The last buffer or two may still be on its way when the show ends.
awk -v h="$heard" 'BEGIN { exit !(h > 1.9 && h < 2.05) }' || fail "the show played $heard s of a 2 s track"

# Without music it runs on the wall clock until Escape; the window fills the desktop.
show_beside_data "$scratch/silent"
cd "$scratch/silent"
./veldmarch 2> err.txt & pid=$!
window=$(window_of $pid) || fail "the show opened no window; stderr: $(cat err.txt)"
xwininfo -id "$window" > geometry.txt
running $pid || fail "the show stopped by itself; stderr: $(cat err.txt)"
quit $pid "$window" || fail "Escape did not end the show with 0 (code $?)"
read -r width height < <(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
grep -q "Width: $width\$" geometry.txt || fail "window is not $width wide, as the desktop: $(cat geometry.txt)"
grep -q "Height: $height\$" geometry.txt || fail "window is not $height high, as the desktop: $(cat geometry.txt)"
echo "show runs: ok"
