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

quick=false
case "${1:-}" in
  "") ;;
  --quick) quick=true ;;
  *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
esac

scripts/install-deps.sh --test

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

# A compiler cache: a second run of this script compiles only what changed,
# also after the build folders were removed (a clean clone, a CI run).
launcher=()
if command -v ccache >/dev/null; then
  # Paths below the repository are hashed relative to it, so a clone in
  # another folder finds what an earlier one compiled.
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# One X server for the whole suite; the end-to-end scripts start their own.
# ctest_args (a list) picks the tests, by default all of them.
ctest_args=()
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" "${launcher[@]}" "$@"
  cmake --build "$dir" -j"$jobs"
  (cd "$dir" && ../tests/support/with-xvfb.sh ctest --output-on-failure -j"$jobs" "${ctest_args[@]}")
}

# The Windows release: the cross build, the zip, and its checks under Wine on
# an X server of their own. The normal build is the Linux reference: its data
# goes into the zip and its capture tool draws the frames the Windows one must
# match. The Windows libraries come from a cache outside the clone
# (scripts/windows/deps.sh); only a first run on a machine builds them.
run_windows_checks() {
  scripts/install-deps.sh --windows
  local zip
  # package.sh prints the archive's path last; the build's lines pass through
  # to stderr by a process of its own (tee on /dev/stderr would reopen a log
  # file that stderr goes to, and empty it).
  zip=$(VELDMARCH_LINUX_BUILD=build-test scripts/package.sh --only windows | tee >(cat >&2) | tail -1)
  tests/support/with-xvfb.sh tests/windows/run.sh "$zip" build-test
}

# Each stage's start, with the seconds spent so far: where a run's time goes.
stage() { echo "== $1 (at ${SECONDS} s)"; }

stage "normal build"
run_suite build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo
if $quick; then stage "done"; exit 0; fi
stage "sanitizer build (ASan + UBSan)"
# The generators are not instrumented and make the same bytes: take them over.
# Tests labelled plain run nothing instrumented; the normal build ran them.
ctest_args=(-LE plain)
run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVELDMARCH_SANITIZE=ON -DVELDMARCH_DATA_FROM="$PWD/build-test/data"
stage "Windows build and release checks (Wine)"
run_windows_checks
stage "done"
