#!/usr/bin/env bash
# Makes docs/levels-contact-sheet.png: every level headless at its start and at its completion,
# played by the bot. Needs a built game (build/loomshine, or LOOMSHINE=path) and ImageMagick's
# montage and convert (Debian package imagemagick).
#   --carpets: instead, the carpet pictures themselves (build/loom_carpet_pictures):
#     docs/carpets-blind-sheet.png, the 24 hand-made carpets and the generated ones of the first 24
#     endless levels (seeds 25..48) in one unlabelled mixed order (the key is printed), and
#     docs/endless-carpets.png, the generated carpets of seeds 25..72, each under its dust and clean.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v montage >/dev/null || { echo "montage is missing: sudo apt-get install imagemagick" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ "${1:-}" = "--carpets" ]; then
  pictures=${LOOM_CARPET_PICTURES:-build/loom_carpet_pictures}
  [ -x "$pictures" ] || { echo "no tool at $pictures: build it first" >&2; exit 1; }
  "$pictures" "$work" 1 24 4
  "$pictures" "$work" 25 72 4
  # A fixed mix of the 48 (the 37th after each, round the 48), so that neither kind sits together.
  mapfile -t mixed < <( (ls "$work"/hand-??.png; for s in $(seq 25 48); do echo "$work/seed-$s.png"; done) |
    awk '{ print (NR * 37) % 48 "\t" $0 }' | sort -n | cut -f2)
  montage "${mixed[@]}" -tile 8x6 -geometry 160x232+5+5 -gravity center -background '#2b1d14' "$work/blind.png"
  convert "$work/blind.png" -alpha off -colors 256 PNG8:docs/carpets-blind-sheet.png
  echo "docs/carpets-blind-sheet.png, left to right and top to bottom:"
  for i in "${!mixed[@]}"; do printf '%d:%s ' $((i + 1)) "$(basename "${mixed[$i]}" .png)"; done
  echo
  args=()
  for s in $(seq 25 72); do args+=(-label "$s" "$work/seed-$s-dirty.png" -label "$s clean" "$work/seed-$s.png"); done
  montage "${args[@]}" -tile 12x8 -geometry 120x174+3+3 -gravity center -pointsize 14 -background '#2b1d14' -fill white "$work/endless.png"
  convert "$work/endless.png" -alpha off -colors 256 PNG8:docs/endless-carpets.png
  echo "wrote docs/endless-carpets.png"
  exit 0
fi

game=${LOOMSHINE:-build/loomshine}
out=${1:-docs/levels-contact-sheet.png}
[ -x "$game" ] || { echo "no game at $game: build it first" >&2; exit 1; }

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
