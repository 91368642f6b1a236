#!/usr/bin/env bash
# Makes the release archives from this commit:
#   dist/veldmarch-VERSION-windows-x64.zip      the show, the capture tool,
#                                               mpg123's DLL, data/, README.txt
#   dist/veldmarch-VERSION-linux-x86_64.tar.gz  the show, data/, README.txt
# and in each LICENSE.txt (the show's) and THIRD-PARTY.txt with LICENSES/
# (the libraries of others, scripts/release/notices.sh).
# Two runs from the same commit give byte-identical archives, from any clone
# and any cache folder: every file carries the commit's time, entries go in
# name order, owners are 0, and no file holds a path of the machine (checked,
# with the notices, by scripts/release/check-stage.sh before packing). Data
# files are exactly those the commit's build makes (scripts/release/stage-data.sh).
# A tree with changes git has not committed makes VERSION+dirty archives,
# and says so: their bytes are not the commit's.
# usage: package.sh [--only windows|linux]
# The Linux build is the one scripts/build-common.sh names (build-test);
# the Windows build's data comes from it too.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-common.sh
only=${2:-}
[ "${1:-}" = --only ] || [ $# -eq 0 ] || { echo "usage: $0 [--only windows|linux]" >&2; exit 2; }
case $only in ''|windows|linux) ;; *) echo "usage: $0 [--only windows|linux]" >&2; exit 2 ;; esac

[ "$only" = linux ] || install_windows_packages
configure_linux > /dev/null
cmake --build "$linux_build" -j2 --target veldmarch show_data
version=$("$linux_build/veldmarch" --version | awk '{print $2}')
changes=$(git status --porcelain)
if [ -n "$changes" ]; then
  version=$version+dirty
  echo "package.sh: the tree differs from the commit, so the archives are $version:" >&2
  echo "$changes" | sed 's/^/  /' >&2
fi
epoch=$(git log -1 --format=%ct)
mkdir -p dist
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

# stage_readme PLATFORM DEST: the platform's text, then the keys and options.
stage_readme() {
  sed -e "s/@VERSION@/$version/" -e "s/@PACKAGES@/${packages:-}/" "scripts/release/$1.txt" \
    scripts/release/play.txt | sed 's/ *$//' > "$2"
}

# The paths of this machine that no shipped file may hold.
builder_paths=(--no-path "$PWD" --no-path "${XDG_CACHE_HOME:-$HOME/.cache}")

# Checks the folder, then fixes times and modes, so the archive depends on
# the content alone.
settle() {
  scripts/release/check-stage.sh "$1/veldmarch" "${@:2}" "${builder_paths[@]}"
  find "$1" -exec touch -h -d "@$epoch" {} +
  chmod -R u+rwX,go+rX,go-w "$1"
}

if [ "$only" != linux ]; then
  scripts/build-windows.sh
  prefix=$(scripts/windows/deps.sh)
  dir=$stage/windows/veldmarch
  mkdir -p "$dir"
  for exe in veldmarch.exe veldmarch-capture.exe "$(basename "$prefix"/bin/libmpg123-*.dll)"; do
    # strip writes a PE header time: the commit's, not the clock's.
    SOURCE_DATE_EPOCH=$epoch x86_64-w64-mingw32-strip -o "$dir/$exe" "$windows_build/$exe"
  done
  scripts/release/stage-data.sh "$linux_build/data" "$dir"
  stage_readme windows "$dir/README.txt"
  cp LICENSE "$dir/LICENSE.txt"
  scripts/release/notices.sh windows "$dir"
  sed -i 's/$/\r/' "$dir/README.txt" "$dir/LICENSE.txt" "$dir/THIRD-PARTY.txt"
  settle "$stage/windows" --linked "$prefix" --no-path "$(dirname "$prefix")"
  out=$PWD/dist/veldmarch-$version-windows-x64.zip
  rm -f "$out"
  (cd "$stage/windows" && find veldmarch | LC_ALL=C sort | TZ=UTC zip -X -q -9 -D "$out" -@)
  echo "$out"
fi

if [ "$only" != windows ]; then
  runtime=$(scripts/release/runtime-packages.sh "$linux_build/veldmarch")
  packages="$(tr "\n" " " <<< "$runtime")libgl1-mesa-dri"
  dir=$stage/linux/veldmarch
  mkdir -p "$dir"
  strip -o "$dir/veldmarch" "$linux_build/veldmarch"
  scripts/release/stage-data.sh "$linux_build/data" "$dir"
  stage_readme linux "$dir/README.txt"
  cp LICENSE "$dir/LICENSE.txt"
  # shellcheck disable=SC2086
  scripts/release/notices.sh linux "$dir" $packages
  settle "$stage/linux"
  out=$PWD/dist/veldmarch-$version-linux-x86_64.tar.gz
  tar -C "$stage/linux" --sort=name --mtime="@$epoch" --owner=0 --group=0 --numeric-owner \
    --format=gnu -cf - veldmarch | gzip -n -9 > "$out"
  echo "$out"
fi
