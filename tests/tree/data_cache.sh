#!/usr/bin/env bash
# The build's data cache (cmake/cached_output.sh) hands back a generator's
# files only for the very same generator and arguments: a second run copies
# them without running it, a changed generator or other arguments run it
# again, a failed run stores nothing, and "off" always runs it.
set -euo pipefail
cached_output="$(cd "$(dirname "$0")/../.." && pwd)/cmake/cached_output.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export VELDMARCH_DATA_CACHE="$scratch/cache"

# A generator that counts its runs and writes its argument's name into a
# file in the folder it is given.
gen="$scratch/gen.sh"
cat > "$gen" <<'GEN'
#!/usr/bin/env bash
echo run >> "$(dirname "$0")/runs"
mkdir -p "$1/sub" && echo "${2:-plain}" > "$1/sub/made.txt"
echo "made ${2:-plain}"
GEN
chmod +x "$gen"
runs() { wc -l < "$scratch/runs"; }
entries() { find "$VELDMARCH_DATA_CACHE" -mindepth 1 -maxdepth 1 -not -name '.*' | wc -l; }
made() { cat "$scratch/$1/sub/made.txt"; }

bash "$cached_output" "$scratch/a" "$gen" {} > "$scratch/said.txt"
[ "$(runs)" = 1 ] && [ "$(made a)" = plain ] || fail "the first run did not make the file"
bash "$cached_output" "$scratch/b" "$gen" {} > "$scratch/said.txt"
[ "$(runs)" = 1 ] || fail "the same generator ran again"
[ "$(made b)" = plain ] || fail "a hit did not copy the files"
grep -qx "made plain" "$scratch/said.txt" || fail "a hit did not show the generator's output"

bash "$cached_output" "$scratch/c" "$gen" {} other > /dev/null
[ "$(runs)" = 2 ] && [ "$(made c)" = other ] || fail "other arguments took the cached files"
echo "# changed" >> "$gen"
bash "$cached_output" "$scratch/d" "$gen" {} > /dev/null
[ "$(runs)" = 3 ] || fail "a changed generator took the cached files"
[ "$(entries)" = 3 ] || fail "not one entry for each generator and arguments: $(entries)"

VELDMARCH_DATA_CACHE=off bash "$cached_output" "$scratch/e" "$gen" {} > /dev/null
[ "$(runs)" = 4 ] && [ "$(made e)" = plain ] || fail "with the cache off, the generator did not run"

broken="$scratch/broken.sh"
printf '#!/usr/bin/env bash\nmkdir -p "$1/sub" && echo half > "$1/sub/made.txt"\nexit 3\n' > "$broken"
chmod +x "$broken"
code=0
bash "$cached_output" "$scratch/f" "$broken" {} > /dev/null || code=$?
[ "$code" = 3 ] || fail "a failed generator ended with $code, not 3"
[ "$(entries)" = 3 ] || fail "a failed run was stored"
[ ! -e "$scratch/f" ] || fail "a failed run delivered files"
[ -z "$(find "$VELDMARCH_DATA_CACHE" -name '.new.*')" ] || fail "a failed run left its folder in the cache"
echo "data cache: ok"
