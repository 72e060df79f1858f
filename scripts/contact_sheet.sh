#!/usr/bin/env bash
# Makes docs/levels-contact-sheet.png: every level headless at its start and at its completion,
# played by the bot. Needs a built game (build/loomshine, or LOOMSHINE=path) and ImageMagick's
# montage and convert (Debian package imagemagick).
set -euo pipefail
cd "$(dirname "$0")/.."
game=${LOOMSHINE:-build/loomshine}
out=${1:-docs/levels-contact-sheet.png}
command -v montage >/dev/null || { echo "montage is missing: sudo apt-get install imagemagick" >&2; exit 1; }
[ -x "$game" ] || { echo "no game at $game: build it first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shoot() {
  local level=$1 scene=CarpetCleaningScene
  [ "$level" = 1 ] || scene=CarpetCleaningScene$level
  # First pass: when the next button shows. Second pass: the start and a moment after that.
  "$game" --headless --scene "$scene" --autoplay --seconds 130 --prefs "$work/p$level.json" \
    --trace "$work/t$level.jsonl" >/dev/null 2>&1
  local next_at done_at
  next_at=$(grep -m1 '"object":"NextBtn","rt"[^}]*"value":true' "$work/t$level.jsonl" | sed 's/.*"t":\([0-9.]*\).*/\1/')
  # A full-screen advert may come up over the completion; the bot closes it, and the sheet
  # shows the completion just after that.
  done_at=$(awk -v from="${next_at:-60}" '/"event":"hidden","format":"interstitial"/ && match($0, /"t":[0-9.]+/) {
      t = substr($0, RSTART + 4, RLENGTH - 4); if (t + 0 >= from + 0) { printf "%.2f", t + 0.2; found = 1; exit } }
    END { if (!found) printf "%.2f", from + 0.3 }' "$work/t$level.jsonl")
  "$game" --headless --scene "$scene" --autoplay --seconds "$done_at" --prefs "$work/q$level.json" \
    --screenshot-at "1.3:$work/$(printf %02d "$level")a.png" --screenshot "$work/$(printf %02d "$level")b.png" >/dev/null 2>&1
}

# The game's levels: the level scenes it lists when asked for a scene it does not have.
mapfile -t levels < <("$game" --headless --scene "" 2>&1 | grep '^Known scenes:' | grep -o 'CarpetCleaningScene[0-9]*' |
  sed 's/^CarpetCleaningScene$/CarpetCleaningScene1/; s/^CarpetCleaningScene//' | sort -n)
(( ${#levels[@]} > 0 )) || { echo "$game listed no level scenes" >&2; exit 1; }

for level in "${levels[@]}"; do shoot "$level" & (( level % 4 == 0 )) && wait; done
wait

args=()
for level in "${levels[@]}"; do
  shot=$(printf %02d "$level")
  args+=(-label "Level $level start" "$work/${shot}a.png" -label "Level $level done" "$work/${shot}b.png")
done
montage "${args[@]}" -tile 8x6 -geometry 180x320+5+5 -pointsize 16 -background '#2b1d14' -fill white "$work/sheet.png"
# The screenshots carry the frame's alpha; the sheet is opaque, with a palette to keep it small.
convert "$work/sheet.png" -alpha off -colors 256 "PNG8:$out"
echo "wrote $out"
