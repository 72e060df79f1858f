#!/usr/bin/env bash
# Builds the browser version and runs its test in headless Chromium against the native program
# in build/ (scripts/test.sh builds it first). The browser driver, puppeteer-core from npm, is
# kept in the same per-machine cache as the browser libraries; it uses Debian's chromium.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh
source scripts/web/libraries.sh
source scripts/phase_time.sh
timed_phase "browser packages" ensure_packages "${LOOM_WEB_PACKAGES[@]}" "${LOOM_BROWSER_TEST_PACKAGES[@]}"
command -v npm >/dev/null || timed_phase "npm package" ensure_packages npm

driver_version=24.43.1
modules="$(web_cache_dir)/node-$driver_version/node_modules"
if [ ! -f "$modules/puppeteer-core/package.json" ]; then
  mkdir -p "$(dirname "$modules")"
  timed_phase "browser driver" npm install --prefix "$(dirname "$modules")" --no-audit --no-fund --loglevel=error "puppeteer-core@$driver_version"
fi

[ -x build/loomshine ] || { echo "build/loomshine is missing: run scripts/test.sh"; exit 1; }
bash scripts/web/build.sh
export LOOM_WEB_SITE="$PWD/build-web/site" LOOM_BINARY="$PWD/build/loomshine" LOOM_WEB_NODE_MODULES="$modules"
export LOOM_CARPET_HASHES="$PWD/build-web/loom_carpet_hashes.js"
timed_phase "browser test" node --test tests/web/
