#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the program (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${LOOM_PACKAGES[@]}"
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DLOOM_BUILD_TESTS=OFF -DLOOM_BUILD_BENCH=OFF
cmake --build build-release -j"$(nproc)" --target loomshine
exec ./build-release/loomshine "$@"
