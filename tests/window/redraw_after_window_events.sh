#!/usr/bin/env bash
# The program's window on a virtual X display with a window manager and the default renderer:
# after each window event that can lose what the window shows, and one small change (the music
# switch of the settings panel over the grid of normal carpets flipped), the pixels the X server
# holds for the window are those of a whole frame drawn for the same screen. The events: the whole window exposed, the pointer
# out to the desktop and back, the focus to another window and back, another window over it
# and gone, minimised and restored, a new size and back, full screen on and off. Until its size
# first changes, the window (on Mesa's software GL) copies out only what each frame drew, so a
# lost picture would stay lost outside the switch. After that every frame is drawn whole: the last one, drawn once the
# checks are done, is the whole frame the others are held to.
# Each check starts from music on and ends with it off; the switch is put back on in between.
# Waits are on the program's own trace (a frame that showed nothing new after frames that did
# is a "still" line) and on the X server's state, never on the clock.
# Usage: redraw_after_window_events.sh PROGRAM    (exit 77: no virtual display or tool to be had)
set -euo pipefail
program=$1
for tool in Xvfb openbox xdotool xwininfo xprop xrefresh xlogo import compare; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Stopped from outside (a time limit), it says what it was waiting for.
doing="the start"
trap 'echo "stopped during $doing"; exit 143' TERM INT HUP
fail() {
  echo "$*"
  exit 1
}
# One look every 20 ms while waiting on something outside this script.
pause() { sleep 0.02; }

# A display number of its own: the server picks a free one and says which once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1200x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
server=$!
pids+=("$server")
until [ -s "$work/display" ]; do
  kill -0 "$server" 2>/dev/null || { echo "skipped: Xvfb did not start"; exit 77; }
  pause
done
DISPLAY=:$(cat "$work/display")
export DISPLAY
# The window manager keeps its files in the test's folder. It binds no keys and no buttons, and
# minimises at once: an animation would hold the pointer while it plays.
cat >"$work/wm.xml" <<'EOF'
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc"><theme><animateIconify>no</animateIconify></theme></openbox_config>
EOF
XDG_CONFIG_HOME=$work XDG_CACHE_HOME=$work XDG_DATA_HOME=$work \
  openbox --sm-disable --config-file "$work/wm.xml" >/dev/null 2>&1 &
wm=$!
pids+=("$wm")
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  kill -0 "$wm" 2>/dev/null || fail "the window manager did not start"
  pause
done

echo '{"Privacy": 1, "Music": 1}' >"$work/prefs.json"
touch "$work/trace"
# A click within 10 ms of the window getting the focus is dropped unless SDL is told to pass it on:
# the script clicks the moment the focus is back.
SDL_MOUSE_FOCUS_CLICKTHROUGH=1 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
  "$program" --scene=SelectionMode2 --prefs="$work/prefs.json" --trace="$work/trace" >"$work/log" 2>&1 &
game=$!
pids+=("$game")
alive() { kill -0 "$game" 2>/dev/null || { cat "$work/log"; fail "the program ended"; }; }

# The frame of the last trace line holding $1, 0 before there is one.
lastFrame() {
  local frame
  frame=$(grep -F -- "$1" "$work/trace" | tail -1 | sed -n 's/.*"frame":\([0-9]*\).*/\1/p')
  echo "${frame:-0}"
}
# Waits until the trace has a line holding $1 after frame $2.
awaitLine() {
  until [ "$(lastFrame "$1")" -gt "$2" ]; do
    alive
    pause
  done
}
# Waits until the program has drawn and then shown a frame with nothing new after the frame
# of the last line holding $1: what it drew then is on the screen, and nothing changes it.
awaitStill() { awaitLine '"ev":"still"' "$(lastFrame "$1")"; }
# Waits until `$@`, a question to the X server, says yes.
awaitX() {
  until "$@"; do
    alive
    pause
  done
}

# The window is looked for once the first scene is built: the renderer may have replaced the
# window first made (one of the same name) by one it can draw into.
awaitLine '"ev":"scene"' 0
window=
until [ -n "$window" ]; do
  alive
  window=$(xdotool search --name '^Loomshine$' 2>/dev/null | head -1 || true)
  pause
done
geometry() { xwininfo -id "$1" | sed -n 's/.*Width: *\([0-9]*\)/\1/p; s/.*Height: *\([0-9]*\)/\1/p' | paste -sd x; }
mapState() { xwininfo -id "$window" | sed -n 's/.*Map State: *//p'; }
viewable() { [ "$(mapState)" = IsViewable ]; }
sized() { [ "$(geometry "$window")" = "$1" ]; }
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
gone() { ! xwininfo -id "$1" >/dev/null 2>&1; }
origin() { xwininfo -id "$window" | sed -n 's/.*Absolute upper-left \([XY]\): *\(-*[0-9]*\)/\2/p' | paste -sd ' '; }
pointerOff() {
  local X Y x y
  eval "$(xdotool getmouselocation --shell | grep '^[XY]=')"
  read -r x y < <(origin)
  ((X < x || Y < y || X >= x + 540 || Y >= y + 960))
}

# The grid of normal carpets, where nothing moves once the banner has come in on its own shortly
# after the start; the settings panel then pauses the game.
awaitLine '"format":"banner"' 0
awaitStill '"format":"banner"'
awaitX focused "$window"
doing="the settings panel's opening"
xdotool mousemove --window "$window" 490 62 click 1
awaitLine '"ev":"timescale"' 0
awaitStill '"ev":"timescale"'

shot() { import -window "$window" "$work/$1.png"; }
flips() { grep -c '"key":"Music"' "$work/trace" || true; }
# Flips the music switch and waits until the program has stored it and shown the switch.
flip() {
  local before
  before=$(flips)
  doing="the switch's flip after $event"
  xdotool mousemove --window "$window" 370 447 click 1
  until [ "$(flips)" -gt "$before" ]; do
    alive
    pause
  done
  awaitStill '"key":"Music"'
}
# Another program's window at x+y (screen pixels): it is shown and takes the focus, then it is
# closed, and once the X server has it no more the focus is given back to the program.
visitor() {
  local at=$1 id=
  xlogo -geometry "200x200+$at" >/dev/null 2>&1 &
  local logo=$!
  pids+=("$logo")
  until [ -n "$id" ]; do
    alive
    id=$(xdotool search --onlyvisible --class xlogo 2>/dev/null | head -1 || true)
    pause
  done
  awaitX focused "$id"
  kill "$logo"
  wait "$logo" 2>/dev/null || true
  awaitX gone "$id"
  xdotool windowactivate --sync "$window" 2>/dev/null
  awaitX focused "$window"
}

# Runs the command before `--`, waits until the window has the size after it and the program
# has drawn a frame of that size and come to rest.
resize() {
  local before command=()
  before=$(lastFrame '"ev"')
  while [ "$1" != -- ]; do
    command+=("$1")
    shift
  done
  "${command[@]}"
  awaitX sized "$2"
  awaitLine '"ev":"still"' "$before"
}

events=(exposed pointer focus covered minimised resized fullscreen)
for event in "${events[@]}"; do
  doing=$event
  read -r x y < <(origin)
  case $event in
    # A part away from the pointer: the window gets nothing but the exposure.
    exposed) xrefresh -solid red -geometry "200x200+$((x + 20))+$((y + 150))" ;;
    pointer)
      xdotool mousemove 1279 1199
      awaitX pointerOff
      xdotool mousemove --window "$window" 270 900
      ;;
    focus) visitor "$((x + 600))+$y" ;;
    covered) visitor "$((x + 60))+$((y + 150))" ;;
    minimised)
      xdotool windowminimize --sync "$window"
      [ "$(mapState)" = IsUnMapped ] || fail "minimised, the window is $(mapState)"
      xdotool windowactivate --sync "$window" 2>/dev/null
      awaitX viewable
      awaitX focused "$window"
      ;;
    resized)
      resize xdotool windowsize --sync "$window" 600 1000 -- 600x1000
      resize xdotool windowsize --sync "$window" 540 960 -- 540x960
      ;;
    fullscreen)
      resize xdotool key F11 -- 1280x1200
      resize xdotool key F11 -- 540x960
      ;;
  esac
  flip
  shot "$event"
  flip
done
# Every frame is drawn whole by now: the last one shows the screen the checks ended on.
event="the checks"
flip
shot whole

failed=0
for event in "${events[@]}"; do
  n=$(compare -metric AE "$work/$event.png" "$work/whole.png" null: 2>&1 || true)
  if [ "$n" = 0 ]; then
    echo "$event, then the switch: the whole frame"
  else
    echo "$event, then the switch: $n pixels differ from the whole frame"
    failed=1
  fi
done
exit "$failed"
