# A hidden window: the show stops drawing and stops using the processor,
# draws again once shown, and the music plays on meanwhile, so the show
# still ends when the track does.
source "$(dirname "$0")/common.sh"
music="data/Vantroque-Ein Farnstell in der Finsternis.mp3"
track=8

mkdir "$scratch/run" && link_data "$scratch/run" && rm -f "$scratch/run/$music"
ffmpeg -v error -f lavfi -i sine=frequency=440:duration=$track -ac 2 -ar 44100 "$scratch/run/$music"
cp "$build/veldmarch" "$scratch/run/"

# Processor time (user + system) of a process in clock ticks.
cat > "$scratch/hide.sh" <<'INNER'
set -u
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
./veldmarch --window --size 320x180 --watch 2> err.txt & pid=$!
for i in $(seq 600); do grep -q 'watching' err.txt 2>/dev/null && break; kill -0 $pid 2>/dev/null || break; sleep 0.1; done
started=$(date +%s.%N)
sleep 1
window=$(xdotool search --name '^Veldmarch$' | head -1)
[ -n "$window" ] || { echo "no window"; kill $pid; exit 3; }
visible_before=$(ticks $pid); sleep 1.5; visible_after=$(ticks $pid)
xdotool windowunmap --sync "$window"
sleep 0.5
hidden_before=$(ticks $pid); sleep 3; hidden_after=$(ticks $pid)
xdotool windowmap --sync "$window"
shown_before=$(ticks $pid); sleep 1; shown_after=$(ticks $pid)
wait $pid; code=$?
ended=$(date +%s.%N)
echo "visible $((visible_after - visible_before)) hidden $((hidden_after - hidden_before)) shown $((shown_after - shown_before))"
echo "code $code seconds $(awk -v a="$started" -v b="$ended" 'BEGIN { print b - a }')"
INNER

(cd "$scratch/run" && SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" timeout 120 bash "$scratch/hide.sh") \
  > "$scratch/report.txt" || fail "the run did not finish: $(cat "$scratch/report.txt")"
cat "$scratch/report.txt"
read -r _ visible _ hidden _ shown < <(grep '^visible' "$scratch/report.txt")
read -r _ code _ seconds < <(grep '^code' "$scratch/report.txt")
ticks=$(getconf CLK_TCK)

[ "$code" -eq 0 ] || fail "the show ended with code $code: $(cat "$scratch/run/err.txt")"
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
