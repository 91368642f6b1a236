#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in a
# normal build and once with AddressSanitizer and UndefinedBehaviorSanitizer.
# Tests that need a display run under Xvfb with Mesa's software renderer;
# tests that play sound use SDL's dummy audio driver.
#
#   scripts/test.sh          everything (what CI runs)
#   scripts/test.sh --quick  the normal build's tests only: the inner loop of a change
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-common.sh

quick=false
case "${1:-}" in
  "") ;;
  --quick) quick=true ;;
  *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
esac

# Everything the run needs, installed once: the Windows stage's scripts
# learn from build-common.sh that it is done.
if $quick; then
  scripts/install-deps.sh --test
else
  scripts/install-deps.sh --test --windows
  export VELDMARCH_WINDOWS_PACKAGES_CHECKED=1
fi

export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
# Loading maps a few hundred megabytes of images and textures, and on a
# virtual machine every 4 KiB page costs a fault when it is first touched.
# Asked to, the C library backs its large blocks with huge pages (glibc 2.35
# and later; the sanitizer builds have an allocator of their own and do not
# ask): a quarter less processor time for each test that loads the show.
export GLIBC_TUNABLES=${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.hugetlb=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
jobs=$(nproc)

# One X server for the whole suite; the end-to-end scripts start their own.
# ctest_args (a list) picks the tests, by default all of them.
ctest_args=()
run_suite() {
  local dir=$1; shift
  configure "$dir" "$@"
  cmake --build "$dir" -j"$jobs"
  (cd "$dir" && ../tests/support/with-xvfb.sh ctest --output-on-failure -j"$jobs" "${ctest_args[@]}")
}

# The Windows release: the cross build, the zip, and its checks under Wine on
# an X server of their own. The normal build is the Linux reference: its data
# goes into the zip and its capture tool draws the frames the Windows one must
# match. The Windows libraries come from a cache outside the clone
# (scripts/windows/deps.sh); only a first run on a machine builds them.
run_windows_checks() {
  local zip
  # package.sh prints the archive's path last; the build's lines pass through
  # to stderr by a process of its own (tee on /dev/stderr would reopen a log
  # file that stderr goes to, and empty it).
  zip=$(scripts/package.sh --only windows | tee >(cat >&2) | tail -1)
  tests/support/with-xvfb.sh tests/windows/run.sh "$zip" "$linux_build"
}

# Each stage's start, with the seconds spent so far: where a run's time goes.
stage() { echo "== $1 (at ${SECONDS} s)"; }

stage "normal build"
run_suite "$linux_build" "${linux_build_options[@]}"
if $quick; then stage "done"; exit 0; fi
stage "sanitizer build (ASan + UBSan)"
# The generators are not instrumented and make the same bytes: take them over.
# Tests labelled plain run nothing instrumented; the normal build ran them.
ctest_args=(-LE plain)
run_suite "$sanitize_build" -DCMAKE_BUILD_TYPE=Debug -DVELDMARCH_SANITIZE=ON -DVELDMARCH_DATA_FROM="$PWD/$linux_build/data"
stage "Windows build and release checks (Wine)"
run_windows_checks
stage "done"
