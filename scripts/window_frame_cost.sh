#!/usr/bin/env bash
# CPU time a frame of the program in a real window: a 1080 x 1920 window on a virtual X
# display, run for 15 s, the CPU time of the whole process (every thread) divided by its frames,
# and the process's peak resident memory.
# Usage: scripts/window_frame_cost.sh PROGRAM menu|menu-again|level1 [SECONDS]
#   menu: the main menu of a first start (the privacy notice over it), nothing touched;
#   menu-again: the main menu of a later start (the notice accepted before), nothing touched;
#   level1: level 1 played by the bot.
set -euo pipefail
program=$1 what=$2 seconds=${3:-15}
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
display=:$((90 + RANDOM % 500))
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
case $what in
  menu) args=() ;;
  menu-again) args=(); echo '{"Privacy": 1}' >"$work/prefs.json" ;;
  level1) args=(--scene=CarpetCleaningScene --autoplay) ;;
  *) echo "menu, menu-again or level1, not $what" >&2; exit 2 ;;
esac
DISPLAY=$display /usr/bin/time -f '%U %S %M' -o "$work/time" "$program" "${args[@]}" --seconds="$seconds" \
  --prefs="$work/prefs.json" --dump-state="$work/state.json" 2>"$work/log" &
run=$!
# The window opens at its default size: make it 1080 x 1920 as soon as it is there.
for _ in $(seq 200); do
  window=$(DISPLAY=$display xdotool search --name Loomshine 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] && DISPLAY=$display xdotool windowmove "$window" 0 0 windowsize "$window" 1080 1920
wait "$run"
read -r user system peak <"$work/time"
frames=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["frames"])' "$work/state.json")
python3 -c 'import sys; u,s,f=float(sys.argv[1]),float(sys.argv[2]),int(sys.argv[3]); print(f"{sys.argv[4]}: {f} frames in {sys.argv[5]} s, {u+s:.1f} s CPU, {(u+s)*1000/f:.1f} ms CPU a frame, {(u+s)/float(sys.argv[5]):.2f} cores, peak resident {int(sys.argv[6])/1000:.0f} MB")' \
  "$user" "$system" "$frames" "$what" "$seconds" "$peak"
