# The show refuses up front what it cannot serve: a window larger than its
# monitor (every frame would cost seconds on a software renderer, and Escape
# would wait for them), with the limit named and exit 2; and --help or
# --version that cannot reach stdout is an error, exit 1.
source "$(dirname "$0")/common.sh"

# Exit codes of the show itself in codes.txt, one "what code" a line.
cat > "$scratch/limits.sh" <<'INNER'
set -u
build=$1
read -r width height < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
echo "$width $height" > screen.txt
run() {  # run WHAT ARGS...: the show's own exit code, with stdout to $OUT
  local what=$1; shift
  local code=0
  SDL_AUDIODRIVER=dummy timeout 60 "$build/veldmarch" "$@" > "${OUT:-out.txt}" 2> "err-$what.txt" || code=$?
  echo "$what $code" >> codes.txt
}
run wide --window --size "$((width + 1))x$height"
run tall --window --size "${width}x$((height + 1))"
run huge --window --size 8192x8192 --start 60
OUT=/dev/full run help --help
OUT=/dev/full run version --version
INNER

(cd "$scratch" && with_display bash "$scratch/limits.sh" "$build") || fail "the checks did not run"
read -r width height < "$scratch/screen.txt"
code_of() { awk -v w="$1" '$1 == w {print $2}' "$scratch/codes.txt"; }
for what in wide tall huge; do
  [ "$(code_of $what)" = 2 ] || fail "$what: exit code $(code_of $what), not 2: $(cat "$scratch/err-$what.txt")"
  grep -q "does not fit the monitor, at most ${width}x${height}$" "$scratch/err-$what.txt" \
    || fail "$what: the limit is not named: $(cat "$scratch/err-$what.txt")"
  grep -q '^usage: veldmarch' "$scratch/err-$what.txt" || fail "$what: no usage"
done
for what in help version; do
  [ "$(code_of $what)" = 1 ] || fail "--$what into a full device: exit code $(code_of $what), not 1"
  grep -q 'cannot write to the standard output: No space left on device' "$scratch/err-$what.txt" \
    || fail "--$what: $(cat "$scratch/err-$what.txt")"
done
echo "show limits: ok"
