#!/usr/bin/env bash
# The app as a desktop program under a virtual X display, full screen and in a window:
# - full screen: the window's icon is the app's own, its class the menu entry's; keys a child mashes (letters, digits,
#   arrows, Escape tapped, Ctrl+W, Escape held with other keys) leave the app running;
#   another window taking the keyboard sends it to the background; Escape held down alone
#   ends it with status 0 and leaves the stamp written at the menu entry as it was.
# - in a window (--windowed): 1280 x 800 where that fits, smaller where not; made as wide as
#   a phone, the next screen is laid out in the wide family; the keyboard
#   going elsewhere keeps it in the foreground, the window hidden sends it to the background
#   and shown brings it back; the window manager's close request ends it with status 0.
# Usage: window_desktop.sh APP X_WINDOW_TOOL LAYOUT_PROBE ASSETS_DIR APP_ID
set -euo pipefail

app=$1
tool=$2
probe=$3
assets=$4
app_id=$5
if [ -z "${WINDOW_DESKTOP_PART:-}" ]; then
  # Each part on a screen of its own size.
  WINDOW_DESKTOP_PART=full "$(dirname "$0")/x_display.sh" 1280x1024 "$0" "$@"
  WINDOW_DESKTOP_PART=window "$(dirname "$0")/x_display.sh" 1920x1080 "$0" "$@"
  echo "window desktop passed"
  exit 0
fi

# shellcheck source=app_session.sh
source "$(dirname "$0")/app_session.sh"

fail() {
  echo "FAIL ($WINDOW_DESKTOP_PART): $*" >&2
  echo "--- the app's stderr:" >&2
  cat "$work/stderr" >&2 || true
  "$tool" grab "${E2E_SHOT_DIR:-$work}/failure-$WINDOW_DESKTOP_PART.png" || true
  exit 1
}
alive() { kill -0 "$pid" 2>/dev/null; }
# Waits up to 6 s for the app to end with status 0.
ends_well() {
  for _ in $(seq 60); do
    alive || break
    sleep 0.1
  done
  alive && fail "$1: the app is still running"
  local status=0
  wait "$pid" || status=$?
  pid=""
  ((status == 0)) || fail "$1 ended the app with status $status"
}
# Waits up to 4 s for a line on the app's stderr.
await_line() {
  for _ in $(seq 40); do
    grep -qx "$1" "$work/stderr" && return 0
    sleep 0.1
  done
  fail "no line '$1'"
}
count_lines() { grep -cx "$1" "$work/stderr" || true; }
start() {
  : >"$work/stderr"
  "$app" "$@" 2>"$work/stderr" &
  pid=$!
  window=$(timeout 10 xdotool search --sync --name '^Little Colours$' | head -1) ||
    fail "no window"
  await_line "setup complete"
  sleep 0.5
  xdotool windowfocus --sync "$window"
  sleep 0.5
}
size_of() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: //p'; }

if [ "$WINDOW_DESKTOP_PART" = full ]; then
  start
  # The icon: 128 px, the tile's cream at its top centre.
  read -r w h r g b a < <("$tool" icon "$window" 64 12) || fail "the window has no icon"
  [ "$w $h" = "128 128" ] || fail "icon is $w x $h"
  ((r > 240 && g > 230 && b > 200 && b < 240 && a == 255)) || fail "icon colour $r $g $b $a"
  # The class the desktop matches to the menu entry (its StartupWMClass).
  [ "$(xdotool search --classname "^$app_id\$" | head -1)" = "$window" ] ||
    fail "the window's class is not $app_id"

  # To the menu, where the stamp is written: the start button of the layouts in force.
  source "$(dirname "$0")/stage_points.sh"
  load_stage_points "$probe" "$assets" 1280 1024
  read -r x y < <(screen_point $(on title buttonColorStart))
  xdotool mousemove "$x" "$y" click 1
  await_line "store size in bytes: [0-9]*"
  stamp=$(find "$XDG_DATA_HOME" -name shareObjectTime2.json | head -1)
  [ -n "$stamp" ] || fail "no stamp file"
  cp "$stamp" "$work/stamp-before"

  # A child at the keyboard: a fixed random burst, then Escape held while other keys go.
  keys=(a s d f j k l q w e r t y u i o p z x c v b n m 1 2 3 4 5 6 7 8 9 0
    Left Right Up Down Escape Escape Escape ctrl+w ctrl+w space Return Tab BackSpace)
  RANDOM=18
  burst=()
  for _ in $(seq 120); do burst+=("${keys[RANDOM % ${#keys[@]}]}"); done
  xdotool key --delay 15 "${burst[@]}"
  xdotool keydown Escape
  for _ in $(seq 10); do
    xdotool key --delay 0 a Left 7
    sleep 0.25
  done
  xdotool keyup Escape
  # A hand lying on the keyboard, Escape among the keys it holds.
  xdotool keydown a keydown 5 keydown Escape
  sleep 2.5
  xdotool keyup Escape keyup 5 keyup a
  sleep 2.5
  alive || fail "the burst of keys ended the app"

  # Another window takes the keyboard: full screen, the app is away.
  "$tool" unfocus
  await_line "window in the background"
  xdotool windowfocus --sync "$window"
  await_line "window in the foreground"

  # The way out.
  xdotool keydown Escape
  sleep 2.5
  xdotool keyup Escape
  ends_well "Escape held"
  cmp -s "$stamp" "$work/stamp-before" || fail "the stamp changed at the end"

  # A window on this 1280 x 1024 screen is smaller than 1280 x 800, in its proportions.
  start --windowed
  read -r ww wh < <(size_of "$window" | tr x ' ')
  ((ww < 1280 && wh < 800 && ww * 800 == wh * 1280)) || fail "window on a small screen: ${ww}x${wh}"
  "$tool" close "$window"
  ends_well "closing the window"
else
  start --windowed
  [ "$(size_of "$window")" = 1280x800 ] || fail "window size $(size_of "$window")"
  # A parent clicks elsewhere: the app stays in the foreground.
  "$tool" unfocus
  sleep 1
  (($(count_lines "window in the background") == 0)) || fail "focus loss sent it away"
  # Made as wide as a phone on the title: the title stays as it was laid out, and the menu,
  # entered now, is laid out for the wide shape, its buttons where that family has them.
  source "$(dirname "$0")/stage_points.sh"
  xdotool windowsize --sync "$window" 1688 780
  sleep 0.5
  load_stage_points "$probe" "$assets" 1688 780 16x10
  read -r x y < <(screen_point $(on title buttonColorStart))
  xdotool mousemove --window "$window" "$x" "$y" click 1
  await_line "store size in bytes: [0-9]*"
  load_stage_points "$probe" "$assets" 1688 780
  [ "$(grep '^family ' <<<"$stage_points")" = "family wide" ] || fail "1688 x 780 is not wide"
  read -r x y < <(screen_point $(on menu ColorFruits))
  xdotool mousemove --window "$window" "$x" "$y" click 1
  read -r x y < <(screen_point $(on page Red))
  read -r wx wy < <(xdotool getwindowgeometry "$window" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
  for _ in $(seq 40); do
    read -r r g b < <("$tool" pixel $((wx + x)) $((wy + y)))
    ((r > 200 && g < 80 && b < 80)) && break
    sleep 0.1
  done
  ((r > 200 && g < 80 && b < 80)) || fail "no red swatch where the wide page has it ($r $g $b)"
  # A stroke that leaves the window at the bottom and comes back in further left follows the
  # pointer outside: no line joins where it left to where it came back, and it draws on after.
  # The window has the keyboard, as a window manager gives it to the window clicked.
  xdotool windowfocus --sync "$window"
  xdotool mousemove --window "$window" "$x" "$y" click 1
  read -r ax ay < <(screen_point $(on page picture 0.75 0.5))
  ax=$((wx + ax))
  ay=$((wy + ay))
  bottom=$((wy + 780))
  ((bottom + 60 < 1080)) || fail "no room below the window, whose top is at $wy"
  # Halfway along, a line from where it left (SDL says the window's edge, or the first point
  # outside) to where it came back would cross these pixels.
  chord=()
  for dy in 45 40 35 30 25 20 15 10 5; do chord+=("$((ax - 200)) $((bottom - dy))"); done
  pixels() { for point in "$@"; do "$tool" pixel $point; done; }
  chord_before=$(pixels "${chord[@]}")
  after=("$((ax - 400))" "$(((bottom - 60 + ay) / 2))")
  after_before=$("$tool" pixel "${after[@]}")
  xdotool mousemove "$ax" "$ay" mousedown 1 sleep 0.1 mousemove "$ax" "$((bottom - 20))" \
    sleep 0.1 mousemove "$ax" "$((bottom + 40))" sleep 0.2 \
    mousemove "$((ax - 400))" "$((bottom + 40))" sleep 0.2 \
    mousemove "$((ax - 400))" "$((bottom - 60))" sleep 0.1 mousemove "$((ax - 400))" "$ay" \
    sleep 0.1 mouseup 1
  sleep 0.5
  [ "$(pixels "${chord[@]}")" = "$chord_before" ] ||
    fail "a line drawn across the window from where the stroke left it to where it came back"
  [ "$("$tool" pixel "${after[@]}")" != "$after_before" ] ||
    fail "the stroke drew nothing after it came back into the window"
  # Hidden (minimised), it goes to the background; shown again, it comes back.
  xdotool windowunmap --sync "$window"
  await_line "window in the background"
  xdotool windowmap --sync "$window"
  await_line "window in the foreground"
  alive || fail "the app ended"
  "$tool" close "$window"
  ends_well "closing the window"
fi
