#!/usr/bin/env bash
# Builds the browser version into build-web/site (index.html, loomshine.js, .wasm and .data).
# The C libraries come from the per-machine cache (see libraries.sh), built first if missing.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh
source scripts/web/libraries.sh
source scripts/phase_time.sh
ensure_packages "${LOOM_WEB_PACKAGES[@]}"
# The compiler's own scripts find their node modules here.
export NODE_PATH=/usr/share/nodejs
jobs=${LOOM_JOBS:-$(nproc)}
timed_phase "browser libraries" ensure_web_libraries "$jobs"
# -O2 rather than the Release default -O3: the program links (the one step that cannot run in
# parallel) in 32 s rather than 41 s.
timed_phase "browser build: configure" emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DLOOM_WEB_PREFIX="$LOOM_WEB_PREFIX" >/dev/null
timed_phase "browser build" cmake --build build-web -j"$jobs" --target loomshine
mkdir -p build-web/site
cp web/index.html web/page.js web/manifest.webmanifest build-web/loomshine.js build-web/loomshine.wasm build-web/loomshine.data build-web/site/
echo "Browser version built in build-web/site"
