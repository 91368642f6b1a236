#!/usr/bin/env bash
# Installs what is missing, builds the show and plays it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVELDMARCH_TESTS=OFF
cmake --build build -j"$(nproc)"
cd build && exec ./veldmarch
