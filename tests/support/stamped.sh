#!/usr/bin/env bash
# stamped.sh BUILD LOG COMMAND...: runs COMMAND in place of this script (the
# same process) with every buffer swap stamped into LOG by BUILD's
# libveldmarch_swap_stamps.so (swap_stamps.c tells what a line holds). LOG is
# emptied first, so a reader finds it before the program has started.
set -euo pipefail
[ $# -ge 3 ] || { sed -n '2,5p' "$0" >&2; exit 2; }
build=$1 log=$2
shift 2
: > "$log"
SWAP_LOG=$(realpath "$log") exec "$(dirname "$0")/preload.sh" "$build/libveldmarch_swap_stamps.so" "$@"
