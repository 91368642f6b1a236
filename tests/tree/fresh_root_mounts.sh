#!/usr/bin/env bash
# scripts/fresh-root-check.sh mounts /proc, /sys and /dev (and more inside
# that /dev) into its copy of a Debian root. Those mounts must live in a
# mount namespace of the run's own: none may show up in the host's mount
# table, during the run or after it.
#
# The script runs on a tiny fake root (bash and its libraries) and a copy of
# this repository whose install-deps.sh, run inside the chroot, copies the
# mount table of process 1 (the host's, the pid namespace being shared) with
# bash builtins only, and fails, which ends the run there. With --archive the
# root's apt-get does the same. Needs root (mount, chroot) and unshare;
# skipped (exit 77) otherwise.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
if [ "$(id -u)" -ne 0 ] || ! command -v unshare > /dev/null; then
  echo "SKIP: needs root and unshare"
  exit 77
fi
fail() { echo "FAIL: $*" >&2; exit 1; }

tmp=$(mktemp -d)
# Mount points under tmp, as the host sees them.
mounted_here() { awk -v t="$tmp" '$5 == t || index($5, t "/") == 1 { print $5 }' /proc/self/mountinfo; }
cleanup() {
  # A mount left behind by a broken script is taken down first: removing the
  # files of a bind of /dev would remove the host's devices.
  mounted_here | sort -r | while read -r m; do umount -l "$m" || true; done
  if [ -z "$(mounted_here)" ]; then rm -rf --one-file-system "$tmp"; else echo "left $tmp: still mounted" >&2; fi
}
trap cleanup EXIT

# The fake Debian root: bash with the libraries it loads.
base=$tmp/base
mkdir -p "$base/etc"
echo 12.0 > "$base/etc/debian_version"
for file in /bin/bash $(ldd /bin/bash | grep -o '/[^ ]*'); do
  mkdir -p "$base$(dirname "$file")"
  cp -L "$file" "$base$file"
done

# The repository's copy: the script under test, and an install step that
# reads the host's mount table while every mount of the run is in place.
fixture=$tmp/repo
mkdir -p "$fixture/scripts"
cp "$repo/scripts/fresh-root-check.sh" "$fixture/scripts/"
# The step that reads the host's mount table while every mount of the run is
# in place, then fails.
read_host_mounts='#!/bin/bash
while IFS= read -r line; do printf "%s\n" "$line"; done < /proc/1/mountinfo > /src/host-mounts
exit 1'
echo "$read_host_mounts" > "$fixture/scripts/install-deps.sh"
mkdir -p "$base/usr/bin"
echo "$read_host_mounts" > "$base/usr/bin/apt-get"
chmod +x "$fixture/scripts/install-deps.sh" "$base/usr/bin/apt-get"
git -C "$fixture" init -q
# A release archive whose text names one package.
mkdir -p "$tmp/release/veldmarch"
printf 'Install:\n    sudo apt-get install libexample1\n' > "$tmp/release/veldmarch/README.txt"
tar -czf "$tmp/release.tar.gz" -C "$tmp/release" veldmarch

cp /proc/1/mountinfo "$tmp/before"
# check NAME WORK ARGS...: runs the script and checks the host's table.
check() {
  local name=$1 work=$2 code=0
  shift 2
  env -u FRESH_ROOT_PRIVATE_MOUNTS bash "$fixture/scripts/fresh-root-check.sh" "$@" "$base" "$work" \
    > "$work.log" 2>&1 || code=$?
  [ -s "$work/src/host-mounts" ] || fail "$name: the install step did not run (exit $code): $(tail -5 "$work.log")"
  [ "$code" = 1 ] || fail "$name: the failed install step did not end the run with 1 (exit $code): $(tail -5 "$work.log")"
  # The host's table while the root was mounted: as before the run.
  diff "$tmp/before" "$work/src/host-mounts" > "$work.diff" ||
    fail "$name: the run's mounts reached the host's mount table:
$(cat "$work.diff")"
  left=$(mounted_here)
  [ -z "$left" ] || fail "$name: mounted on the host after the run: $left"
}
check "the working tree" "$tmp/work"
check "--archive" "$tmp/archive" --archive "$tmp/release.tar.gz"
[ -f "$tmp/archive/src/veldmarch/README.txt" ] && grep -q '^== unpacking' "$tmp/archive.log" ||
  fail "--archive: the archive was not unpacked into the root: $(head -5 "$tmp/archive.log")"
echo "fresh-root-check mounts: private"
