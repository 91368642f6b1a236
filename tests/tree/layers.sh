#!/usr/bin/env bash
# The folders of src/ stand in layers: the runtime at the bottom, the audio on
# it, the scenes on both, the player on everything. A quoted include that
# reaches up a layer (or names a header outside any folder) fails here, with
# the file and the line.
set -euo pipefail
src=$(cd "$(dirname "$0")/../../src" && pwd)

allowed() {
  case $1 in
    runtime) echo "runtime" ;;
    audio) echo "runtime audio" ;;
    scenes) echo "runtime audio scenes" ;;
    player) echo "runtime audio scenes player" ;;
  esac
}

bad=0
for layer in runtime audio scenes player; do
  [ -d "$src/$layer" ] || { echo "FAIL: src/$layer is missing"; bad=1; continue; }
  ok=$(allowed "$layer")
  while IFS= read -r hit; do
    file=${hit%%:*}; rest=${hit#*:}; line=${rest%%:*}
    target=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$rest")
    folder=${target%%/*}
    [ "$folder" != "$target" ] && [[ " $ok " == *" $folder "* ]] && continue
    echo "FAIL: ${file#"$src"/}:$line includes \"$target\", outside ${ok// /, }"
    bad=1
  done < <(grep -rn '#include "' "$src/$layer" --include='*.h' --include='*.cpp' || true)
done
[ "$bad" -eq 0 ] && echo "every include of src/ stays in its layer or below"
exit "$bad"
