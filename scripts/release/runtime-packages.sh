#!/usr/bin/env bash
# The Debian packages a Linux program needs at run time, one a line: those
# owning the libraries it names itself (theirs come with them), less what
# every Debian system has. A library that is not found, or that no package
# owns, ends the script with an error naming it: a release's apt-get line
# must not silently lack it.
# usage: runtime-packages.sh PROGRAM
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PROGRAM" >&2; exit 2; }
program=$1
loaded=$(ldd "$program")
owners=()
for soname in $(objdump -p "$program" | awk '/NEEDED/ {print $2}'); do
  path=$(awk -v s="$soname" '$1 == s && $3 ~ /^\// {print $3}' <<< "$loaded")
  [ -n "$path" ] || { echo "$program: $soname is not found on this system" >&2; exit 1; }
  owner=$(dpkg -S "$(realpath "$path")" 2> /dev/null || dpkg -S "$path" 2> /dev/null) \
    || { echo "$program: no Debian package owns $path ($soname)" >&2; exit 1; }
  owners+=("${owner%%:*}")
done
printf '%s\n' "${owners[@]}" | sort -u | grep -v -x -e libc6 -e libgcc-s1 -e libstdc++6
