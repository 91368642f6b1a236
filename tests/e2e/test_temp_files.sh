# The tests' own scratch files: every test process removes the folder it
# made when it ends, death tests included, and folders that test processes
# killed before their end left behind are removed by the next one.
source "$(dirname "$0")/common.sh"
tmp=$scratch/tmp
mkdir "$tmp"
# A folder of a process that no longer runs (above any pid the kernel gives).
mkdir "$tmp/veldmarch-test-2147483647" && truncate -s 1G "$tmp/veldmarch-test-2147483647/sparse"
# Another live process's folder stays: this shell is alive.
mkdir "$tmp/veldmarch-test-$$"
# Cases that write files, make sparse ones and fork death tests.
suites=(Files/UnreadableFiles Table/SmallFiles Table/OutputFailures)
filter=$(printf '%s.*:' "${suites[@]}")
TMPDIR=$tmp "$build/tests/veldmarch-unit-tests" --gtest_filter="$filter" \
  > "$scratch/log.txt" 2>&1 || fail "the unit tests failed: $(tail -20 "$scratch/log.txt")"
# A filter that matches nothing passes too, with "[  PASSED  ] 0 tests.".
for suite in "${suites[@]}"; do
  grep -q "^\[       OK \] $suite\." "$scratch/log.txt" || fail "no case of $suite ran: $(cat "$scratch/log.txt")"
done
left=$(cd "$tmp" && ls -A)
[ "$left" = "veldmarch-test-$$" ] || fail "left in the temporary folder: $left"
echo "test temp files: ok"
