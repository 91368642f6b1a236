#!/usr/bin/env bash
# Makes the release archives from this commit:
#   dist/veldmarch-VERSION-windows-x64.zip      the show, the capture tool,
#                                               data/ and README.txt
#   dist/veldmarch-VERSION-linux-x86_64.tar.gz  the show, data/, README.txt
# Two runs from the same commit give byte-identical archives: every file
# carries the commit's time, entries go in name order, owners are 0.
# usage: package.sh [--only windows|linux]
# The Linux build comes from $VELDMARCH_LINUX_BUILD (default build-release,
# made when missing); the Windows build's data comes from it too.
set -euo pipefail
cd "$(dirname "$0")/.."
only=${2:-}
[ "${1:-}" = --only ] || [ $# -eq 0 ] || { echo "usage: $0 [--only windows|linux]" >&2; exit 2; }
case $only in ''|windows|linux) ;; *) echo "usage: $0 [--only windows|linux]" >&2; exit 2 ;; esac
linux=${VELDMARCH_LINUX_BUILD:-build-release}

scripts/install-deps.sh --windows
[ -f "$linux/CMakeCache.txt" ] || cmake -S . -B "$linux" -DCMAKE_BUILD_TYPE=Release -DVELDMARCH_TESTS=OFF
cmake --build "$linux" -j2 --target veldmarch
version=$("$linux/veldmarch" --version | awk '{print $2}')
epoch=$(git log -1 --format=%ct)
mkdir -p dist
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

# The runtime packages of the Linux show: those owning the libraries it names
# itself (theirs come with them), less what every Debian system has.
runtime_packages() {
  local loaded
  loaded=$(ldd "$linux/veldmarch")
  objdump -p "$linux/veldmarch" | awk '/NEEDED/ {print $2}' | while read -r soname; do
    path=$(awk -v s="$soname" '$1 == s {print $3}' <<< "$loaded")
    dpkg -S "$(realpath "$path")" 2>/dev/null || dpkg -S "$path"
  done | cut -d: -f1 | sort -u | grep -v -x -e libc6 -e libgcc-s1 -e libstdc++6 | tr '\n' ' '
}

# stage_readme PLATFORM DEST: the platform's text, then the keys and options.
stage_readme() {
  sed -e "s/@VERSION@/$version/" -e "s/@PACKAGES@/${packages:-}/" "scripts/release/$1.txt" \
    scripts/release/play.txt | sed 's/ *$//' > "$2"
}

# The data without the build's bookkeeping (hidden stamp files).
stage_data() {
  cp -r "$1" "$2/data"
  find "$2/data" -name '.*' -prune -exec rm -rf {} +
}

# Fixed times and modes, so the archive depends on the content alone.
settle() {
  find "$1" -exec touch -h -d "@$epoch" {} +
  chmod -R u+rwX,go+rX,go-w "$1"
}

if [ "$only" != linux ]; then
  scripts/build-windows.sh "$linux"
  dir=$stage/windows/veldmarch
  mkdir -p "$dir"
  for exe in veldmarch.exe veldmarch-capture.exe; do
    # strip writes a PE header time: the commit's, not the clock's.
    SOURCE_DATE_EPOCH=$epoch x86_64-w64-mingw32-strip -o "$dir/$exe" "build-windows/$exe"
  done
  stage_data build-windows/data "$dir"
  stage_readme windows "$dir/README.txt"
  sed -i 's/$/\r/' "$dir/README.txt"
  settle "$stage/windows"
  out=$PWD/dist/veldmarch-$version-windows-x64.zip
  rm -f "$out"
  (cd "$stage/windows" && find veldmarch | LC_ALL=C sort | TZ=UTC zip -X -q -9 -D "$out" -@)
  echo "$out"
fi

if [ "$only" != windows ]; then
  cmake --build "$linux" -j2 --target show_data
  packages="$(runtime_packages)libgl1-mesa-dri"
  dir=$stage/linux/veldmarch
  mkdir -p "$dir"
  strip -o "$dir/veldmarch" "$linux/veldmarch"
  stage_data "$linux/data" "$dir"
  stage_readme linux "$dir/README.txt"
  settle "$stage/linux"
  out=$PWD/dist/veldmarch-$version-linux-x86_64.tar.gz
  tar -C "$stage/linux" --sort=name --mtime="@$epoch" --owner=0 --group=0 --numeric-owner \
    --format=gnu -cf - veldmarch | gzip -n -9 > "$out"
  echo "$out"
fi
