# A hidden window: the show stops drawing and stops using the processor,
# draws again once shown, and the music plays on meanwhile, so the show
# still ends when the track does.
source "$(dirname "$0")/common.sh"
on_display
track=8
show_beside_data "$scratch/run" $track
cd "$scratch/run"

# Processor time (user + system) of a process in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Ticks the process uses in SECONDS.
ticks_in() { local before; before=$(ticks "$1"); sleep "$2"; echo $(($(ticks "$1") - before)); }
# Whether the swap log stood still for a third of a second.
no_frames() { local n; n=$(wc -l < swaps.log); sleep 0.3; [ "$(wc -l < swaps.log)" = "$n" ]; }

(SDL_AUDIODRIVER=dummy stamped swaps.log exec ./veldmarch --window --size 320x180 --watch 2> err.txt) & pid=$!
within 120 eval 'says err.txt watching || ended $pid' && running $pid || fail "the show did not start; stderr: $(cat err.txt)"
started=$(date +%s.%N)
window=$(window_of $pid) || fail "no window; stderr: $(cat err.txt)"
within 30 drew swaps.log $(($(wc -l < swaps.log) + 5)) || fail "the show does not draw"
visible=$(ticks_in $pid 1.5)
xdotool windowunmap --sync "$window"
within 10 no_frames || fail "the show kept drawing while hidden"
hidden=$(ticks_in $pid 3)
xdotool windowmap --sync "$window"
within 10 drew swaps.log $(($(wc -l < swaps.log) + 3)) || fail "shown again, the show did not draw"
shown=$(ticks_in $pid 1)
code=0
wait $pid || code=$?
ended=$(date +%s.%N)
seconds=$(awk -v a="$started" -v b="$ended" 'BEGIN { print b - a }')
echo "ticks: visible $visible in 1.5 s, hidden $hidden in 3 s, shown $shown in 1 s; ended $seconds s after drawing began"
ticks=$(getconf CLK_TCK)

[ "$code" -eq 0 ] || fail "the show ended with code $code: $(cat err.txt)"
# Drawing flat out takes most of a core; waiting for events takes next to nothing.
awk -v h="$hidden" -v t="$ticks" 'BEGIN { exit !(h / t <= 0.3) }' \
  || fail "hidden for 3 s, the show used $hidden ticks of processor time"
awk -v v="$visible" -v h="$hidden" 'BEGIN { exit !(v > 3 * h + 10) }' \
  || fail "drawing used no more processor time ($visible ticks in 1.5 s) than hiding ($hidden in 3 s)"
awk -v s="$shown" -v h="$hidden" 'BEGIN { exit !(s > 2 * h + 5) }' \
  || fail "shown again, the show did not draw ($shown ticks in 1 s)"
# The music ran on while hidden: the show ends with the track, not 3 s later.
awk -v s="$seconds" -v n="$track" 'BEGIN { exit !(s > n - 1.5 && s < n + 1.5) }' \
  || fail "the show ended $seconds s after it started drawing, the track lasts $track s"
echo "show hidden: ok"
