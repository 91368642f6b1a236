#!/usr/bin/env bash
# Fetches and unpacks Debian source packages into a folder, through an apt
# configuration of its own: the machine's apt sources turned into deb-src
# entries (same mirrors, suites and components), with lists and caches in a
# temporary folder. The system's apt configuration and state stay untouched.
# usage: apt-source.sh DEST SOURCE=VERSION...
set -euo pipefail
dest=$1; shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/parts" "$work/lists/partial" "$work/cache/archives/partial"

# One-line entries: every "deb" line becomes the same "deb-src" line.
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list > "$work/sources.list"
else
  : > "$work/sources.list"
fi
for list in /etc/apt/sources.list.d/*.list; do
  [ -f "$list" ] || continue
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list" > "$work/parts/$(basename "$list")"
done
# deb822 entries: the same stanzas with "Types: deb-src".
for sources in /etc/apt/sources.list.d/*.sources; do
  [ -f "$sources" ] || continue
  sed 's/^Types:.*/Types: deb-src/' "$sources" > "$work/parts/$(basename "$sources")"
done

options=(
  -o Dir::Etc::SourceList="$work/sources.list"
  -o Dir::Etc::SourceParts="$work/parts"
  -o Dir::State::Lists="$work/lists"
  -o Dir::Cache="$work/cache"
  -o Dir::Cache::pkgcache="" -o Dir::Cache::srcpkgcache=""
)
# apt hands downloads to its own unprivileged user when started as root; the
# temporary folder is this user's, so it downloads as root instead.
[ "$(id -u)" -ne 0 ] || options+=(-o APT::Sandbox::User=root)

apt-get "${options[@]}" -qq update
mkdir -p "$dest"
cd "$dest"
# The mirror may lack an upstream signature (.asc) that a .dsc lists; apt then
# reports a failure although every file the build needs arrived. Each .dsc is
# checked below instead: every listed file but such a signature must be there
# with the checksum apt's signed index vouches for.
apt-get "${options[@]}" -qq --only-source --download-only source "$@" || true

unpack() {  # the .dsc of a "3.0 (quilt)" source package
  local dsc=$1 name version folder orig debian
  name=$(sed -n 's/^Source: //p' "$dsc")
  version=$(sed -n 's/^Version: //p' "$dsc")
  sed -n '/^Checksums-Sha256:/,/^[^ ]/{/^ /p}' "$dsc" | while read -r sum _ file; do
    case $file in *.asc) [ -f "$file" ] || continue ;; esac
    echo "$sum  $file" | sha256sum --quiet -c - || { echo "$dsc: $file missing or altered" >&2; exit 1; }
  done
  grep -qx 'Format: 3.0 (quilt)' "$dsc" || { echo "$dsc: not a 3.0 (quilt) package" >&2; exit 1; }
  version=${version#*:}
  folder=$name-${version%-*}
  orig=$(ls "${name}_${version%-*}".orig.tar.*[!c])
  debian=$(ls "${name}_${version}".debian.tar.*)
  rm -rf "$folder" && mkdir "$folder"
  tar -xf "$orig" -C "$folder" --strip-components=1
  tar -xf "$debian" -C "$folder"
  if [ -f "$folder/debian/patches/series" ]; then
    sed 's/#.*//' "$folder/debian/patches/series" | while read -r patch _; do
      if [ -n "$patch" ]; then patch -s -d "$folder" -p1 < "$folder/debian/patches/$patch"; fi
    done
  fi
}

for request in "$@"; do
  name=${request%%=*}
  version=${request#*=}
  dsc="${name}_${version#*:}.dsc"
  [ -f "$dsc" ] || { echo "apt-get source fetched no $dsc" >&2; exit 1; }
  unpack "$dsc"
done
