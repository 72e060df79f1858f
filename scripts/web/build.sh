#!/usr/bin/env bash
# Builds the browser version into build-web/site: the program (loomshine.js, .wasm, .data) named
# by its content, the page, the offline worker and the icons, each compressed beside itself (see
# ship.mjs). The C libraries come from the per-machine cache (see libraries.sh), built first if
# missing; the icons are drawn by the native icon tool, built in the native build folder (build/,
# or LOOM_NATIVE_BUILD), which is configured the way scripts/test.sh does if it is not yet.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh
source scripts/web/libraries.sh
source scripts/phase_time.sh
ensure_packages "${LOOM_PACKAGES[@]}" "${LOOM_WEB_PACKAGES[@]}"
# The compiler's own scripts find their node modules here.
export NODE_PATH=/usr/share/nodejs
jobs=${LOOM_JOBS:-$(nproc)}
timed_phase "browser libraries" ensure_web_libraries "$jobs"
# -O2 rather than the Release default -O3: the program links (the one step that cannot run in
# parallel) in 32 s rather than 41 s.
timed_phase "browser build: configure" emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DLOOM_WEB_PREFIX="$LOOM_WEB_PREFIX" >/dev/null
timed_phase "browser build" cmake --build build-web -j"$jobs" --target loomshine loom_carpet_hashes

native=${LOOM_NATIVE_BUILD:-build}
if [ ! -f "$native/CMakeCache.txt" ]; then
  timed_phase "icon tool: configure" cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >/dev/null
fi
timed_phase "icon tool" cmake --build "$native" -j"$jobs" --target loom_icon
mkdir -p build-web/icons
# The carpet's woven grain costs a full-colour PNG dearly: a palette of 256 colours keeps the look
# at a third of the bytes (512 px: 217 kB against 74 kB). The icons come with a first visit and
# are sent as they are; packing the same pixels anew with zopfli's search saves a further 6 %.
for size in 192 512; do
  "$native/loom_icon" "$size" "build-web/icons/drawn-$size.png"
  pngquant --quality=70-95 --speed=1 --strip --force --output "build-web/icons/palette-$size.png" "build-web/icons/drawn-$size.png"
  zopflipng -y -m "build-web/icons/palette-$size.png" "build-web/icons/icon-$size.png" >/dev/null
done

timed_phase "site" node scripts/web/ship.mjs build-web/site build-web/loomshine web build-web/icons/icon-192.png build-web/icons/icon-512.png
echo "Browser version built in build-web/site"
