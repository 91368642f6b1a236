#!/usr/bin/env bash
# Checks an archive's folder before it is packed, and names every fault:
#  - every library of others it carries has its notice: each DLL, and each
#    library the Windows build linked from the cache of scripts/windows/deps.sh
#    (one stamp each there), has a row of third-party.txt, and each row's
#    copyright file is in LICENSES/;
#  - no file holds a path of the machine that built it (the clone, the
#    caches), so that another clone or cache folder gives the same bytes.
# usage: check-stage.sh STAGE [--linked DEPS_PREFIX] [--no-path PATH]...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
table=${VELDMARCH_THIRD_PARTY:-$here/third-party.txt}
usage() { echo "usage: $0 STAGE [--linked DEPS_PREFIX] [--no-path PATH]..." >&2; exit 2; }
[ $# -ge 1 ] || usage
stage=$1
shift
prefix="" paths=()
while [ $# -gt 0 ]; do
  case $1 in
    --linked) prefix=${2:?}; shift 2 ;;
    --no-path) paths+=("${2:?}"); shift 2 ;;
    *) usage ;;
  esac
done

faults=0
fault() { echo "$stage: $*" >&2; faults=$((faults + 1)); }
rows() { grep -v -e '^#' -e '^$' "$table"; }
source_of() { dpkg-query -W -f='${source:Package}' "$1" 2> /dev/null || true; }

# The row of a library, by what carries it or by its source package.
row_carrying() { rows | awk -F'|' -v f="$1" '$4 == f' | head -1; }
row_of_source() {
  local name licence package carried
  while IFS='|' read -r name licence package carried; do
    if [ "$(source_of "$package")" = "$1" ]; then echo "$name|$licence|$package|$carried"; fi
  done < <(rows)
}

# A row's notice: its source package's copyright file in LICENSES/.
has_notice() {
  local package source
  package=$(cut -d'|' -f3 <<< "$1")
  source=$(source_of "$package")
  [ -n "$source" ] && [ -s "$stage/LICENSES/$source.txt" ] && grep -q " $source " "$stage/THIRD-PARTY.txt"
}

while IFS= read -r dll; do
  row=$(row_carrying "$(basename "$dll")")
  if [ -z "$row" ]; then fault "$(basename "$dll") ships with no row in $table"
  elif ! has_notice "$row"; then fault "$(basename "$dll") ships with no notice in LICENSES/ and THIRD-PARTY.txt"; fi
done < <(find "$stage" -type f -iname '*.dll')

if [ -n "$prefix" ]; then
  for stamp in "$prefix"/stamps/*; do
    source=$(basename "$stamp")
    row=$(row_of_source "$source")
    if [ -z "$row" ]; then fault "the library of Debian's $source is linked, with no row in $table"
    elif ! has_notice "$row"; then fault "the library of Debian's $source is linked, with no notice in LICENSES/ and THIRD-PARTY.txt"; fi
  done
fi

for path in ${paths[@]+"${paths[@]}"}; do
  while IFS= read -r file; do
    fault "${file#"$stage"/} holds the builder's path $path"
  done < <(grep -rlaF -- "$path" "$stage" || true)
done

[ "$faults" -eq 0 ]
