#!/usr/bin/env bash
# The folders of src/ stand in layers, lowest first as src/CMakeLists.txt
# lists them (`set(layers ...)`, which also links each layer's library only to
# the ones below it): the runtime at the bottom, the audio on it, the scenes
# on both, the player on everything. A quoted include that reaches up a layer
# (or names a header outside any folder) fails here, with the file and the
# line; a call that reaches up fails the build's link.
set -euo pipefail
src=$(cd "$(dirname "$0")/../../src" && pwd)

read -ra layers < <(sed -n 's/^set(layers \(.*\))$/\1/p' "$src/CMakeLists.txt")
[ "${#layers[@]}" -ge 2 ] || { echo "FAIL: no layer list (set(layers ...)) in src/CMakeLists.txt"; exit 1; }

bad=0
ok=""
for layer in "${layers[@]}"; do
  ok="${ok:+$ok }$layer"
  [ -d "$src/$layer" ] || { echo "FAIL: src/$layer is missing"; bad=1; continue; }
  while IFS= read -r hit; do
    file=${hit%%:*}; rest=${hit#*:}; line=${rest%%:*}
    target=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$rest")
    folder=${target%%/*}
    [ "$folder" != "$target" ] && [[ " $ok " == *" $folder "* ]] && continue
    echo "FAIL: ${file#"$src"/}:$line includes \"$target\", outside ${ok// /, }"
    bad=1
  done < <(grep -rn '#include "' "$src/$layer" --include='*.h' --include='*.cpp' || true)
done
# A folder of src/ that is no layer would escape both checks.
for dir in "$src"/*/; do
  name=$(basename "$dir")
  [[ " ${layers[*]} " == *" $name "* ]] || { echo "FAIL: src/$name is in no layer of src/CMakeLists.txt"; bad=1; }
done
[ "$bad" -eq 0 ] && echo "every include of src/ stays in its layer or below (${layers[*]})"
exit "$bad"
