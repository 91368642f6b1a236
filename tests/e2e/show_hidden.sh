# A hidden window: the show stops drawing and stops using the processor,
# draws again once shown, and the music plays on meanwhile, so the show
# still ends when the track does.
source "$(dirname "$0")/common.sh"
on_display
# Long enough for the steps below on a busy machine.
track=20
# Hidden this long, a show whose music stopped with the picture would end
# these seconds late: far more than SDL's dummy driver lags behind the wall
# clock on a loaded machine (about a tenth of the track at worst seen).
hidden_for=8
show_beside_data "$scratch/run" $track
cd "$scratch/run"

# Processor time (user + system) of a process in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Ticks the process uses in SECONDS.
ticks_in() { local before; before=$(ticks "$1"); sleep "$2"; echo $(($(ticks "$1") - before)); }
# Whether the swap log stood still for a third of a second.
no_frames() { local n; n=$(wc -l < swaps.log); sleep 0.3; [ "$(wc -l < swaps.log)" = "$n" ]; }

SDL_AUDIODRIVER=dummy "${stamped[@]}" swaps.log ./veldmarch --window --size 320x180 --watch 2> err.txt & pid=$!
said watching "the show did not start"
loaded=$(wc -l < swaps.log)
window=$(window_of $pid) || fail "no window; stderr: $(cat err.txt)"
within 30 drew swaps.log $((loaded + 5)) || fail "the show does not draw"
before=$(wc -l < swaps.log)
visible=$(ticks_in $pid 1.5)
visible_frames=$(($(wc -l < swaps.log) - before))
xdotool windowunmap --sync "$window"
within 10 no_frames || fail "the show kept drawing while hidden"
before=$(wc -l < swaps.log)
hidden=$(ticks_in $pid 3)
[ "$(wc -l < swaps.log)" = "$before" ] || fail "the show drew while hidden"
sleep $((hidden_for - 3))
[ "$(wc -l < swaps.log)" = "$before" ] || fail "the show drew while hidden"
running $pid || fail "the show ended while hidden, before the test could show it again"
xdotool windowmap --sync "$window"
within 10 drew swaps.log $(($(wc -l < swaps.log) + 3)) || fail "shown again, the show did not draw"
before=$(wc -l < swaps.log)
shown=$(ticks_in $pid 2)
shown_frames=$(($(wc -l < swaps.log) - before))
code=0
wait $pid || code=$?
# From the show's first frame, as the music starts, to its last, on the
# clock that stamped them.
seconds=$(awk '$3 == "show" { if (a == "") a = $1; b = $1 } END { print b - a }' swaps.log)
echo "ticks: visible $visible in 1.5 s ($visible_frames frames), hidden $hidden in 3 s," \
  "shown $shown in 2 s ($shown_frames frames); drew for $seconds s"
ticks=$(getconf CLK_TCK)

[ "$code" -eq 0 ] || fail "the show ended with code $code: $(cat err.txt)"
# Drawing flat out takes most of a core; waiting for events takes next to nothing.
awk -v h="$hidden" -v t="$ticks" 'BEGIN { exit !(h / t <= 0.3) }' \
  || fail "hidden for 3 s, the show used $hidden ticks of processor time"
# How much processor time drawing gets depends on what else the machine
# runs; that it draws at all, visible, is what the frames show.
[ "$visible_frames" -gt 0 ] || fail "visible, the show drew no frame in 1.5 s"
[ "$shown_frames" -gt 0 ] || fail "shown again, the show drew no frame in 2 s"
# The music ran on while hidden: the show ends with the track, not
# $hidden_for s later. The dummy driver's lag under load only adds to the
# track's length, so the upper bound leaves it half the hidden time.
awk -v s="$seconds" -v n="$track" -v h="$hidden_for" 'BEGIN { exit !(s > n - 1.5 && s < n + h / 2) }' \
  || fail "the show drew for $seconds s, the track lasts $track s"
echo "show hidden: ok"
