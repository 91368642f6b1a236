# The end-to-end tests' programs never share an X server: two programs started
# at once under with_display each get a server of their own, and neither gets
# the display the test was started with (under the test command, the one the
# whole suite shares). A show's new window takes the keyboard focus, so on a
# shared server a key meant for another test's window could end it.
source "$(dirname "$0")/common.sh"
if [ -z "${DISPLAY:-}" ]; then
  # Started by hand without a display: give it one, as the test command does.
  code=0
  "$support/with-xvfb.sh" bash "$0" "$build" || code=$?
  exit "$code"
fi

# Each writes its display, then waits until both have, so the two servers
# run at the same time.
cat > "$scratch/report.sh" <<'INNER'
echo "$DISPLAY" > "$1"
for _ in $(seq 600); do [ -s "$2" ] && exit 0; sleep 0.1; done
exit 1
INNER
with_display bash "$scratch/report.sh" "$scratch/a" "$scratch/b" & first=$!
with_display bash "$scratch/report.sh" "$scratch/b" "$scratch/a" & second=$!
wait $first || fail "the first program did not see the second start (code $?)"
wait $second || fail "the second program did not see the first start (code $?)"
a=$(cat "$scratch/a") b=$(cat "$scratch/b")
echo "the test's display $DISPLAY; the programs' $a and $b"
[ "$a" != "$DISPLAY" ] && [ "$b" != "$DISPLAY" ] || fail "a program ran on the test's own display $DISPLAY"
[ "$a" != "$b" ] || fail "two programs shared the display $a"
echo "own displays: ok"
