#!/usr/bin/env bash
# Copies into an archive's folder exactly the data files this commit makes:
# those the build's generators wrote (each lists its files in the data
# folder's .manifest/, see cmake/cached_output.sh) and the hand-written
# shaders git has. Anything else in the build's data folder (an editor's
# backup, a merge's leftover, a file of an older build) stays out, named on
# stderr; a listed file that is missing ends the script with an error.
# Run from the repository's root.
# usage: stage-data.sh DATA_DIR DEST   (the files go to DEST/data/)
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 DATA_DIR DEST" >&2; exit 2; }
data=$1 dest=$2/data

listed=$(mktemp)
trap 'rm -f "$listed"' EXIT
[ -n "$(ls -A "$data/.manifest" 2> /dev/null)" ] || { echo "$data has no .manifest/: build it again" >&2; exit 1; }
{
  cat "$data"/.manifest/*
  git ls-files -- 'data/glsl/*.glsl' | sed 's|^data/||'
} | LC_ALL=C sort -u > "$listed"

missing=0
while IFS= read -r file; do
  if [ -f "$data/$file" ]; then
    mkdir -p "$dest/$(dirname "$file")"
    cp "$data/$file" "$dest/$file"
  else
    echo "$data/$file: made by this commit's build, but missing" >&2
    missing=1
  fi
done < "$listed"

(cd "$data" && find . -path ./.manifest -prune -o -path ./.stamps -prune -o \( -type f -o -type l \) -print) | sed 's|^\./||' \
  | LC_ALL=C sort | LC_ALL=C comm -23 - "$listed" | while IFS= read -r stray; do
  echo "left out of the archive, not made by this commit's build: $data/$stray" >&2
done
exit "$missing"
