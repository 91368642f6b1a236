#!/usr/bin/env bash
# preload.sh LIBRARY COMMAND...: runs COMMAND in place of this script (the
# same process, so its id is the one the caller started) with LIBRARY loaded
# ahead of every other library: a stand-in for some of the functions the
# program's own libraries provide.
#
# In a sanitizer build the sanitizer's runtime wants to come first and would
# refuse to start; it is told to accept the library ahead of it. Leaks go
# unchecked unless ASAN_OPTIONS says otherwise, as under the test command.
set -euo pipefail
[ $# -ge 2 ] || { sed -n '2,9p' "$0" >&2; exit 2; }
library=$(realpath "$1")
shift
LD_PRELOAD=$library ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}:verify_asan_link_order=0" exec "$@"
