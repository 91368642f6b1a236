# The show opens fullscreen at the desktop's size, plays to the end of the
# music and ends with 0, or ends with 0 on Escape.
source "$(dirname "$0")/common.sh"
music="data/Vantroque-Ein Farnstell in der Finsternis.mp3"

# Plays a two-second track to its end on a 1920x1200 desktop. The show reads
# the data beside its executable, so each case runs a copy beside its own
# data tree; this one is started from another folder.
mkdir "$scratch/short" && link_data "$scratch/short" && cp "$build/veldmarch" "$scratch/short/"
rm -f "$scratch/short/$music"
ffmpeg -v error -f lavfi -i sine=frequency=440:duration=2 -ac 2 -ar 44100 "$scratch/short/$music"
(cd / && SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1200x24" timeout 60 "$scratch/short/veldmarch") \
  || fail "the show did not end with 0 at the end of the music (code $?)"

# Without music it runs on the wall clock until Escape; the window fills a 1366x768 desktop.
mkdir "$scratch/silent" && link_data "$scratch/silent" && rm -f "$scratch/silent/$music"
cp "$build/veldmarch" "$scratch/silent/"
cat > "$scratch/escape.sh" <<'INNER'
set -u
"$1" 2> err.txt & pid=$!
# A loaded machine may take a while to open the window: wait up to 30 s.
for i in $(seq 150); do xwininfo -name Veldmarch > geometry.txt 2>/dev/null && break; sleep 0.2; done
sleep 1
if ! kill -0 $pid 2>/dev/null; then
  wait $pid
  echo "the show stopped by itself with code $? after $i tries to find its window; stderr:"
  cat err.txt
  exit 3
fi
xdotool key Escape
wait $pid
INNER
(cd "$scratch/silent" && SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1366x768x24" timeout 60 bash "$scratch/escape.sh" "$scratch/silent/veldmarch") \
  || fail "Escape did not end the show with 0 (code $?)"
grep -q 'Width: 1366' "$scratch/silent/geometry.txt" || fail "window is not 1366 wide: $(cat "$scratch/silent/geometry.txt")"
grep -q 'Height: 768' "$scratch/silent/geometry.txt" || fail "window is not 768 high"
echo "show runs: ok"
