#!/usr/bin/env bash
# The bot plays endless carpets FROM to TO (default 25 to 1024), each headless through the
# program's command line, in parallel, and counts those it finished (their "Endless" key stored,
# within 130 s of game time each). Prints one line per carpet not finished and the figure.
#   bash scripts/endless_sweep.sh [FROM [TO]]      (LOOM_JOBS sets the parallel runs, default nproc)
set -euo pipefail
cd "$(dirname "$0")/.."
from=${1:-25}
to=${2:-1024}
bin=build/loomshine
[ -x "$bin" ] || { echo "build the program first: cmake --build build"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
play() {
  local n=$1 prefs="$2/p$1.json"
  "$3" --headless --scene "CarpetCleaningScene$n" --autoplay --seconds 130 --prefs "$prefs" >/dev/null 2>&1 || true
  if grep -q "\"Endless\": $n\b" "$prefs" 2>/dev/null; then echo ok; else echo "not finished: $n"; fi
  rm -f "$prefs" "$prefs.lock"
}
export -f play
seq "$from" "$to" | xargs -P "${LOOM_JOBS:-$(nproc)}" -I{} bash -c 'play {} "$1" "$2"' _ "$work" "$bin" >"$work/out"
grep -v '^ok$' "$work/out" | sort -t: -k2 -n || true
finished=$(grep -c '^ok$' "$work/out" || true)
echo "endless carpets $from-$to: $finished of $((to - from + 1)) finished by the bot"
