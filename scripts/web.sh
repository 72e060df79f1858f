#!/usr/bin/env bash
# Builds the browser version and serves it on 127.0.0.1 (PORT, default 8080); open the printed
# address in a browser. Options go in the address, e.g. ?scene=CarpetCleaningScene&autoplay.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web/build.sh
exec node scripts/web/serve.mjs build-web/site "${PORT:-8080}"
