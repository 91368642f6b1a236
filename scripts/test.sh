#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in a
# normal build and once with AddressSanitizer and UndefinedBehaviorSanitizer.
# Tests that need a display run under Xvfb with Mesa's software renderer;
# tests that play sound use SDL's dummy audio driver.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test

export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" "$@"
  cmake --build "$dir" -j"$jobs"
  (cd "$dir" && xvfb-run -a -s "-screen 0 1280x720x24" ctest --output-on-failure -j"$jobs")
}

echo "== normal build"
run_suite build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== sanitizer build (ASan + UBSan)"
run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVELDMARCH_SANITIZE=ON
