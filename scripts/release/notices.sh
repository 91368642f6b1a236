#!/usr/bin/env bash
# Writes an archive's notices into its folder: THIRD-PARTY.txt, which names
# each library of others the programs contain, its licence and the Debian
# source package and version it was built from, and LICENSES/, which holds
# each one's Debian copyright file and the full text of every licence those
# files refer to.
# usage: notices.sh windows STAGE         the libraries of third-party.txt
#        notices.sh linux STAGE PACKAGE...  stb's font; names the system's packages
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
table=${VELDMARCH_THIRD_PARTY:-$here/third-party.txt}
[ $# -ge 2 ] || { echo "usage: $0 windows|linux STAGE [PACKAGE...]" >&2; exit 2; }
platform=$1 stage=$2
shift 2
out=$stage/THIRD-PARTY.txt

# source_of PACKAGE: "SOURCE VERSION" of an installed package, or nothing.
source_of() { dpkg-query -W -f='${source:Package} ${source:Version}' "$1" 2> /dev/null || true; }

# The rows of the table: name|licence|package|carried.
rows() { grep -v -e '^#' -e '^$' "$table"; }

# A copyright file and the common licences it points to, into LICENSES/.
copy_notice() {
  local package=$1 source=$2 copyright=/usr/share/doc/$1/copyright
  [ -s "$copyright" ] || { echo "no notice for $package: $copyright is missing" >&2; exit 1; }
  cp "$copyright" "$stage/LICENSES/$source.txt"
  local text
  for text in $(grep -o '/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9]' "$copyright" | sort -u || true); do
    if [ -f "$text" ]; then cp "$text" "$stage/LICENSES/$(basename "$text").txt"; fi
  done
}

windows() {
  mkdir -p "$stage/LICENSES"
  cat << 'HEAD'
The programs contain these libraries of others, built by the project's
scripts from Debian's source packages of the versions below (apt-get source
PACKAGE=VERSION fetches each one). Each one's Debian copyright file, with its
notice and licence, is LICENSES/SOURCE.txt; the licences those files name
are beside them.

HEAD
  printf '  %-32s %-46s %s\n' LIBRARY LICENCE "DEBIAN SOURCE PACKAGE, VERSION"
  local name licence package carried source version
  while IFS='|' read -r name licence package carried; do
    read -r source version <<< "$(source_of "$package")"
    [ -n "$source" ] || { echo "no notice for $name: the package $package is not installed" >&2; exit 1; }
    copy_notice "$package" "$source"
    printf '  %-32s %-46s %s %s\n' "$name" "$licence" "$source" "$version"
    if [ "$carried" != linked ]; then
      printf '  %-32s %s\n' "" "ships as $carried beside the programs: another build of it may take its place"
    fi
  done < <(rows)
}

linux() {
  # stb's font is a header: the one piece of others' code compiled into the
  # program; every other library is the system's.
  local name licence package carried source version
  IFS='|' read -r name licence package carried < <(rows | grep '^stb|')
  read -r source version <<< "$(source_of "$package")"
  [ -n "$source" ] || { echo "no notice for $name: the package $package is not installed" >&2; exit 1; }
  mkdir -p "$stage/LICENSES"
  copy_notice "$package" "$source"
  cat << HEAD
The program contains one piece of code of others: the overlay's font,
stb_easy_font from $name ($licence), compiled in from Debian's source
package $source $version; its notice is LICENSES/$source.txt.

It uses these Debian packages of the system (the apt-get line of
README.txt), whose notices and licences come with them, in
/usr/share/doc/PACKAGE/copyright:

HEAD
  printf '  %s\n' "$@"
}

case $platform in
  windows) windows > "$out" ;;
  linux) linux "$@" > "$out" ;;
  *) echo "usage: $0 windows|linux STAGE [PACKAGE...]" >&2; exit 2 ;;
esac
