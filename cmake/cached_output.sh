#!/usr/bin/env bash
# cached_output.sh DEST PROGRAM ARGS...: runs a generator into a fresh folder,
# which "{}" in ARGS stands for, and copies what it made into DEST; or copies
# what an earlier run of the very same generator made, from a cache outside
# the build, as ccache does for the compiler.
#
# The generators are deterministic: the same program with the same shared
# libraries, fonts and arguments writes the same bytes. The key is made of
# all of these, so a changed generator (its executable differs), a library
# or font update, or other arguments miss the cache and run the program.
# The program's output is kept with its files and shown again on a hit.
#
# DEST/.manifest/PROGRAM's name lists the files delivered, one path a line
# relative to DEST: the release archives take exactly these.
#
# VELDMARCH_DATA_CACHE names the cache folder (by default the user's cache
# folder); "off" runs the generator every time.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 DEST PROGRAM ARGS..." >&2; exit 2; }
dest=$1 program=$2
shift 2
cache=${VELDMARCH_DATA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/veldmarch/data}

# Everything that decides the generator's bytes, hashed.
key() {
  {
    printf '%s\n' "$@"
    sha256sum < "$program"
    { ldd "$program" 2> /dev/null || true; } | awk '$3 ~ /^\// { print $3 }' | sort | xargs -r sha256sum
    find /usr/share/fonts -type f -print0 2> /dev/null | sort -z | xargs -0 -r sha256sum
  } | sha256sum | cut -c1-40
}

# Runs the generator into FOLDER/files, its output into FOLDER/said.txt.
generate() {
  local folder=$1 args=()
  shift
  mkdir -p "$folder/files"
  for arg in "$@"; do args+=("${arg//\{\}/$folder/files}"); done
  "$program" "${args[@]}" | tee "$folder/said.txt"
}

deliver() {
  mkdir -p "$dest/.manifest" && cp -R "$1/files/." "$dest/"
  (cd "$1/files" && find . -type f) | sed 's|^\./||' | LC_ALL=C sort > "$dest/.manifest/$(basename "$program")"
}

# A hit copies the entry; a miss (or no cache) runs the generator in a fresh
# folder, inside the cache so that storing it is one rename.
entry=""
if [ "$cache" != off ]; then
  entry="$cache/$(key "$@")"
  if [ -d "$entry" ]; then
    cat "$entry/said.txt"
    echo "(from the data cache: $entry)"
    touch "$entry"
    deliver "$entry"
    exit 0
  fi
  mkdir -p "$cache"
fi
if [ -n "$entry" ]; then work=$(mktemp -d "$cache/.new.XXXXXX"); else work=$(mktemp -d); fi
trap 'rm -rf "$work"' EXIT
generate "$work" "$@"
deliver "$work"
[ -n "$entry" ] || exit 0
# Another build may have stored the same entry meanwhile: its bytes are the
# same, so whichever rename lands first stays.
mv -T "$work" "$entry" 2> /dev/null || true
# Entries no build used for a month go.
find "$cache" -mindepth 1 -maxdepth 1 -mtime +30 -exec rm -rf {} + 2> /dev/null || true
