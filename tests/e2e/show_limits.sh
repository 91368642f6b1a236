# The show refuses up front a window larger than its monitor (every frame
# would cost seconds on a software renderer, and Escape would wait for them),
# with the limit named and exit 2. (--help and --version that cannot reach
# stdout are show_options.sh's.)
source "$(dirname "$0")/common.sh"
on_display
cd "$scratch"
read -r width height < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
[ -n "$height" ] || fail "no size of the screen"

# what | the show's options
while IFS='|' read -r what args; do
  code=0
  # shellcheck disable=SC2086  # the table's arguments are meant to split
  SDL_AUDIODRIVER=dummy timeout 60 "$build/veldmarch" $args < /dev/null > /dev/null 2> err.txt || code=$?
  [ "$code" = 2 ] || fail "$what: exit code $code, not 2: $(cat err.txt)"
  grep -q "does not fit the monitor, at most ${width}x${height}$" err.txt || fail "$what: the limit is not named: $(cat err.txt)"
  grep -q '^usage: veldmarch' err.txt || fail "$what: no usage"
done <<TABLE
wide|--window --size $((width + 1))x$height
tall|--window --size ${width}x$((height + 1))
huge|--window --size 8192x8192 --start 60
TABLE
echo "show limits: ok"
