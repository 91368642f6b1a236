# The capture tool's output under bad paths and failed writes: every write is
# checked, the close included, and a failure is an error naming the file,
# exit 1, with no half-written file left; an output option the run would not
# use is a usage error; times too small for a double never end the tool.
source "$(dirname "$0")/common.sh"
on_display
# capture ARGS...: runs the tool in the build folder, with its own exit code in
# $code, stdout to $STDOUT (out.txt unless set) and stderr to err.txt. LIMIT
# caps the size of any file it writes, in KiB, as a full disk would: the write
# fails with EFBIG instead of a signal. EARLY runs it with no display at all.
capture() {
  local no_display=()
  [ -z "${EARLY:-}" ] || no_display=(-u DISPLAY -u WAYLAND_DISPLAY)
  code=0
  (cd "$build" && trap '' XFSZ && ulimit -f "${LIMIT:-unlimited}" &&
    env "${no_display[@]}" SDL_AUDIODRIVER=dummy MESA_SHADER_CACHE_DISABLE=true \
      timeout 300 ./veldmarch-capture --size 160x90 "$@") > "${STDOUT:-$scratch/out.txt}" 2> "$scratch/err.txt" ||
    code=$?
}

touch "$scratch/afile"
mkdir -p "$scratch/full"
# A frame file that is a link to /dev/full: a range into a full disk.
ln -s /dev/full "$scratch/full/frame000002.png"

# what | arguments | exit code | a line stderr must hold (fixed text) | a file
# that must exist afterwards | a path that must not (what the run failed to
# write, or was refused) | stdout | file size limit in KiB | "early" when the
# path is refused before loading: the row then runs with no display at all,
# where loading could not even begin.
# Every row runs; the failures are listed at the end.
failures=0
row_failed() { echo "FAIL: $what: $*" >&2; failures=$((failures + 1)); }
long_name=$(printf 'x%.0s' {1..300}).png
while IFS='|' read -r what args want said made gone out limit early; do
  [ -n "$what" ] || continue
  rm -rf "$scratch/shots"
  # shellcheck disable=SC2086  # the table's arguments are meant to split
  STDOUT=$out LIMIT=$limit EARLY=$early capture $args < /dev/null
  if [ "$code" != "$want" ]; then row_failed "exit code $code, not $want: $(tail -3 "$scratch/err.txt")"
  elif [ -n "$said" ] && ! grep -qF -- "$said" "$scratch/err.txt"; then
    row_failed "stderr lacks '$said': $(tail -3 "$scratch/err.txt")"
  elif [ -n "$made" ] && [ ! -s "$made" ]; then row_failed "no $made"
  elif [ -n "$gone" ] && [ -e "$gone" ]; then row_failed "$gone was left: $(ls -ld "$gone")"
  else echo "ok: $what"
  fi
done <<TABLE
a frame into a full device|--at 5 --out /dev/full|1|cannot write /dev/full: No space left on device||
a frame whose folder is a file|--at 5 --out $scratch/afile/f.png|1|cannot write $scratch/afile/f.png: cannot make the folder|||||early
a frame where no folder can be made|--at 5 --out /proc/self/veldmarch/f.png|1|cannot write /proc/self/veldmarch/f.png|||||early
a frame named too long, in folders still to make|--at 5 --out $scratch/made/deeper/$long_name|1|cannot write $scratch/made/deeper/$long_name: File name too long||$scratch/made|||early
a range into a device as folder|--from 0 --to 1 --fps 5 --out /dev/full/|1|cannot write /dev/full/frame000000.png|||||early
a video whose folder is a file|--from 0 --to 1 --fps 5 --video $scratch/afile/v.mp4|1|cannot write $scratch/afile/v.mp4: cannot make the folder|||||early
the bench's figures into a folder|--bench --from 0 --to 1 --fps 5 --json $scratch/|1|cannot write $scratch/: Is a directory|||||early
a range into a full disk|--from 0 --to 1 --fps 5 --out $scratch/full/|1|cannot write $scratch/full/frame000002.png: No space left on device|$scratch/full/frame000001.png|
the bench's figures into a full device|--bench --from 0 --to 1 --fps 5 --json /dev/full|1|cannot write /dev/full: No space left on device||
a video asked of a single frame|--at 1 --video $scratch/v.mp4|2|--video goes with a range||$scratch/v.mp4
figures asked of a single frame|--at 1 --json $scratch/j.json|2|--json goes with --bench||$scratch/j.json
a time below the smallest normal double|--at 1 --at 1e-310 --out $scratch/shots/|0||$scratch/shots/1e-310.png|
the smallest double|--at 4.9e-324 --out $scratch/shots/|0||$scratch/shots/4.9e-324.png|
a time that rounds to 0|--at 1e-400 --out $scratch/shots/|0||$scratch/shots/1e-400.png|
frames into a disk that fills up|--from 10 --to 11 --fps 5 --out $scratch/shots/|1|cannot write $scratch/shots/frame000000.png: File too large||$scratch/shots/frame000000.png|$scratch/out.txt|1
the usage into a full device|--help|1|cannot write to the standard output|||/dev/full|
TABLE
[ "$failures" = 0 ] || fail "$failures of the rows above"
[ -c /dev/full ] || fail "/dev/full is no longer a device"
