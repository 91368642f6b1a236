#!/usr/bin/env bash
# Runs the README's test command on a pristine Debian 12 system: a copy of a
# minimal debootstrap root gets this working tree (tracked and new files, no
# build folders) and runs ./scripts/test.sh as root inside it. Whatever the
# build, the show or the tests use without installing it themselves shows up
# as a failure there.
#
#   scripts/fresh-root-check.sh --make-base BASE   # once: debootstrap into BASE
#   scripts/fresh-root-check.sh BASE [WORK]        # copy BASE to WORK and test
#   scripts/fresh-root-check.sh --archive TAR BASE [WORK]
#
# With --archive, the copy gets no working tree but the Linux release archive
# TAR: it installs only the runtime packages named in the archive's
# README.txt (plus Xvfb to run headless) and plays the show's last seconds,
# which must end with 0.
#
# BASE is never changed. WORK (default: a new folder under /var/tmp) is left
# in place for a look afterwards. Needs root, debootstrap for --make-base, and
# a mirror reachable over the network (deb.debian.org unless MIRROR is set).
# The packages are installed with the network on; the tests then run in a
# network namespace of their own, so their X servers cannot meet the host's
# (X's abstract sockets are per network namespace, and xvfb-run -a only sees
# the lock files of the root's own /tmp).
set -euo pipefail

die() { echo "fresh-root-check: $*" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || die "must run as root (debootstrap, chroot, mount)"
mirror=${MIRROR:-http://deb.debian.org/debian}
# Every mount below happens in a mount namespace of this run's own, with
# private propagation: with the host's mounts shared (systemd's default), a
# mount inside a bind of the host's /dev would otherwise appear on the host
# too. The namespace's mounts go away with it. The arguments go over as
# they came, before any of them is read.
if [ -z "${FRESH_ROOT_PRIVATE_MOUNTS:-}" ]; then
  FRESH_ROOT_PRIVATE_MOUNTS=1 exec unshare --mount --propagation private "$0" "$@"
fi

if [ "${1:-}" = "--make-base" ]; then
  [ $# -eq 2 ] || die "usage: $0 --make-base BASE"
  [ ! -e "$2" ] || die "$2 exists already"
  command -v debootstrap > /dev/null || die "debootstrap is missing (apt-get install debootstrap)"
  debootstrap --variant=minbase bookworm "$2" "$mirror"
  exit 0
fi

archive=""
if [ "${1:-}" = "--archive" ]; then
  [ $# -ge 3 ] || die "usage: $0 --archive TAR BASE [WORK]"
  archive=$(realpath "$2")
  shift 2
fi
[ $# -ge 1 ] && [ $# -le 2 ] || die "usage: $0 BASE [WORK]"
base=$(cd "$1" && pwd)
[ -x "$base/bin/bash" ] && [ -f "$base/etc/debian_version" ] || die "$base is not a Debian root"
repo=$(cd "$(dirname "$0")/.." && pwd)
work=${2:-$(mktemp -d /var/tmp/veldmarch-fresh-root.XXXXXX)}
mkdir -p "$work"
work=$(cd "$work" && pwd)
[ -z "$(ls -A "$work")" ] || die "$work is not empty"

mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" || true; done
}
trap cleanup EXIT
mount_in() {  # mount_in TARGET MOUNT-ARGS...
  local target=$work$1; shift
  mkdir -p "$target"
  mount "$@" "$target"
  mounted+=("$target")
}

echo "== copying $base to $work"
cp -a "$base/." "$work/"
mkdir "$work/src"
if [ -n "$archive" ]; then
  echo "== unpacking $archive into $work/src"
  tar -xzf "$archive" -C "$work/src"
else
echo "== copying the working tree of $repo to $work/src"
(cd "$repo" && git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  tar --null -T - -cf -) | tar -xf - -C "$work/src"
fi
cp /etc/resolv.conf "$work/etc/resolv.conf"

mount_in /proc -t proc proc
mount_in /sys -t sysfs sysfs
mount_in /dev --bind /dev
mount --make-rprivate "$work/dev"
mount_in /dev/pts --bind /dev/pts
mount_in /dev/shm -t tmpfs tmpfs

# A clean environment, as a fresh login as root would have.
in_root() {  # in_root [unshare --net] COMMAND
  local command=${!#}
  env -i HOME=/root TERM=dumb PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    "${@:1:$#-1}" chroot "$work" /bin/bash -c "cd /src && $command"
}
if [ -n "$archive" ]; then
  echo "== installing the runtime packages the archive's README.txt names, and Xvfb"
  packages=$(sed -n 's/^ *sudo apt-get install //p' "$work/src/veldmarch/README.txt")
  [ -n "$packages" ] || die "no apt-get install line in the archive's README.txt"
  in_root "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $packages xvfb xauth"
  echo "== the show's last seconds, headless (network namespace of its own)"
  # The show's own exit code, printed inside xvfb-run, not xvfb-run's.
  in_root unshare --net "cd veldmarch && SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 \
    xvfb-run -a sh -c './veldmarch --window --start 190; echo show-exit=\$?'" | tee "$work/show.log" || true
  code=$(sed -n 's/^show-exit=//p' "$work/show.log")
  code=${code:-none}
  echo "== fresh root: the archive's show exited with $code (root left at $work)"
  if [ "$code" = 0 ]; then exit 0; fi
  exit 1
fi
echo "== installing the packages the project names"
in_root "./scripts/install-deps.sh --test"
echo "== ./scripts/test.sh (network namespace of its own)"
set +e
in_root unshare --net "./scripts/test.sh"
code=$?
set -e
echo "== fresh root: ./scripts/test.sh exited with $code (root left at $work)"
exit $code
