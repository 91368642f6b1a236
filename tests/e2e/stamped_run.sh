# The swap-stamped show that start-gap.sh and show-frames.sh read: its log
# marks the show's frames after exactly the loading screen's frames, and the
# run ends with the show's own code, so a show that fails fails the
# measurement instead of leaving a short log behind.
source "$(dirname "$0")/common.sh"
on_display
run="$(dirname "$0")/../../scripts/stamped-run.sh"
report="$(dirname "$0")/../../scripts/swap-report.sh"
export SDL_AUDIODRIVER=dummy

# A clean run, stopped after three show frames near the end of the music.
log="$scratch/swaps.log"
timeout 300 bash "$run" "$build" "$log" 3 0 --start 192 || fail "a clean stamped run ended with $?"
head -1 "$log" | grep -q ' exec$' || fail "the first line is not the program's start: $(head -1 "$log")"
loading=$(awk '$NF == "exec" { next } $NF != "show" { n++ } $NF == "show" { exit } END { print n + 0 }' "$log")
# One frame when loading starts and one per loading step.
[ "$loading" = 107 ] || fail "$loading loading frames before the first show frame, not 107"
shown=$(grep -c ' show$' "$log") || true
[ "$shown" -ge 3 ] || fail "only $shown show frames marked"
awk 'NR > 1 && $NF != "show" && prev == "show" { exit 1 } { prev = $NF }' "$log" || fail "a loading frame after a show frame"
[ "$(grep -c ' exec$' "$log")" = 1 ] || fail "more than one start marked"
# Each swap carries the wall-clock and the processor time, both rising.
awk '{ n = split($0, f, " "); if (f[1] < t || f[2] < c || f[2] <= 0) exit 1; t = f[1]; c = f[2] }' "$log" ||
  fail "a swap without rising wall-clock and processor times"
bash "$report" "$log" 192 > /dev/null || fail "the report did not read the stamped log"

# The show fails during loading (a program file is missing): the run ends
# with the show's code 1 at once, not with a log cut short and success.
mkdir "$scratch/broken" && link_data "$scratch/broken" && rm "$scratch/broken/data/glsl/ink_bg.glsl"
cp "$build/veldmarch" "$build/libveldmarch_swap_stamps.so" "$scratch/broken/"
set +e
timeout 300 bash "$run" "$scratch/broken" "$scratch/broken.log" 3 0 2> "$scratch/err.txt"
code=$?
set -e
[ "$code" = 1 ] || fail "a failing show's stamped run ended with $code, not 1: $(cat "$scratch/err.txt")"
grep -q "ink_bg.glsl" "$scratch/err.txt" || fail "the show's message is missing: $(cat "$scratch/err.txt")"
grep -q "the show ended with code 1" "$scratch/err.txt" || fail "the run did not say the show failed"
if bash "$report" "$scratch/broken.log" 0 > /dev/null 2>&1; then fail "a failed show's log was reported on"; fi
echo "stamped run: ok"
