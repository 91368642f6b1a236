# The end-to-end tests' programs never share an X server: two runs started at
# once on displays of their own (again_on_display, on which on_display rests)
# each get a server of their own, and neither gets the display the test was
# started with (under the test command, the one the whole suite shares). A
# show's new window takes the keyboard focus, so on a shared server a key
# meant for another test's window could end it.
source "$(dirname "$0")/common.sh"

# Run again with two files: writes its display to the first, then waits until
# the other run has written the second, so the two servers run at one time.
if [ -n "${2:-}" ]; then
  echo "$DISPLAY" > "$2"
  within 60 test -s "$3" || fail "the other run did not start"
  exit 0
fi
if [ -z "${DISPLAY:-}" ]; then
  # Started by hand without a display: give it one, as the test command does
  # (not a display of the test's own, which is what is tested).
  code=0
  "$support/with-xvfb.sh" bash "$0" "$build" || code=$?
  exit "$code"
fi

again_on_display "$scratch/a" "$scratch/b" & first=$!
again_on_display "$scratch/b" "$scratch/a" & second=$!
wait $first || fail "the first run did not see the second start (code $?)"
wait $second || fail "the second run did not see the first start (code $?)"
a=$(cat "$scratch/a") b=$(cat "$scratch/b")
echo "the test's display $DISPLAY; the runs' $a and $b"
[ "$a" != "$DISPLAY" ] && [ "$b" != "$DISPLAY" ] || fail "a run was on the test's own display $DISPLAY"
[ "$a" != "$b" ] || fail "two runs shared the display $a"
echo "own displays: ok"
