#!/usr/bin/env bash
# The real app in a virtual X display, driven with xdotool as a child would: the title, the
# menu and a page each show their own art; a scribble, sent to the X server a changed
# rectangle at a time, leaves the screen as the app's whole redraw after an exposure does;
# no frame presented on the way through the pages is blank (only one colour, as the bare
# background between two pages would be);
# the end screen's Rate and promoted-app buttons open their store pages; the banner leaves
# with its end screen; closing the window ends the app with status 0.
# Every position comes from the layouts in force: the family the app picks for the screen's
# shape (1280 x 1024 unless WINDOW_WALK_SCREEN says WxH; that is nearest the 4:3 family), fitted
# as the app fits it.
# Usage: window_walk.sh APP X_WINDOW_TOOL LAYOUT_PROBE ASSETS_DIR
set -euo pipefail

app=$1
tool=$2
probe=$3
assets=$4
source "$(dirname "${BASH_SOURCE[0]}")/stage_points.sh"
if [ -z "${WINDOW_WALK_INSIDE:-}" ]; then
  export WINDOW_WALK_INSIDE=1
  exec "$(dirname "$0")/x_display.sh" "${WINDOW_WALK_SCREEN:-1280x1024}" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy
mkdir -p "$work/bin" "$XDG_DATA_HOME"
# A recording stand-in for the desktop's link opener.
cat >"$work/bin/xdg-open" <<FAKE
#!/bin/sh
echo "\$@" >>"$work/links"
FAKE
chmod +x "$work/bin/xdg-open"
export PATH=$work/bin:$PATH

fail() {
  echo "FAIL: $*" >&2
  "$tool" grab "${E2E_SHOT_DIR:-$work}/failure.png" || true
  exit 1
}

read -r screen_w screen_h < <(xdotool getdisplaygeometry)
load_stage_points "$probe" "$assets" "$screen_w" "$screen_h"

# tap X Y [SLEEP]: a click at a stage point.
tap() {
  read -r x y < <(screen_point "$1" "$2")
  xdotool mousemove "$x" "$y" click 1
  sleep "${3:-0.5}"
}
pixel() {
  read -r x y < <(screen_point "$1" "$2")
  "$tool" pixel "$x" "$y"
}
# near X Y R G B: the stage pixel is within 12 of that colour on every channel.
near() {
  read -r r g b < <(pixel "$1" "$2")
  ((${r} - $3 < 13 && $3 - ${r} < 13 && ${g} - $4 < 13 && $4 - ${g} < 13 && ${b} - $5 < 13 &&
    $5 - ${b} < 13))
}
expect() {
  local what=$1
  shift
  near "$@" || fail "$what: $(pixel "$1" "$2") at $1,$2, expected $3 $4 $5"
}
# Waits up to 4 s for a probe to hold.
await() {
  for _ in $(seq 40); do
    near "${@:2}" && return 0
    sleep 0.1
  done
  expect "$@"
}
shot() {
  if [ -n "${E2E_SHOT_DIR:-}" ]; then "$tool" grab "$E2E_SHOT_DIR/$1.png"; fi
}
adShown() { near 20 20 32 33 36; }
# grab_settled FILE: the screen once two grabs a moment apart agree (a loaded machine, and
# every frame kept as a picture, can leave the app some frames behind the input).
grab_settled() {
  "$tool" grab "$1"
  for _ in $(seq 20); do
    sleep 0.3
    "$tool" grab "$1.again"
    cmp -s "$1" "$1.again" && return 0
    mv "$1.again" "$1"
  done
}
# The stand-in interstitial's close button sits along the stage's top edge, 128 units wide, 24
# down and 246 in from the right (sdl/overlay/stand_in_ads.h); its banner is 320 units wide at the top
# centre.
closeAd() { tap $((stage_w - 246 - 64)) $((24 + 64)) 0.6; }
banner_x=$(((stage_w - 320) / 2 + 15))

# Every presented frame is kept, to look at the ones between the pages.
export COLOURING_FRAMES=$work/frames
mkdir -p "$COLOURING_FRAMES"
"$app" 2>"$work/stderr" &
pid=$!
window=$(timeout 10 xdotool search --sync --name '^Little Colours$' | head -1) ||
  fail "no window"

echo "window walk on the $(grep '^family ' <<<"$stage_points" | cut -d' ' -f2) family"
# Title: its start button (green below its white arrow), on the title's background out to
# the letterbox.
await "title start button" $(on title buttonColorStart 0.5 0.9) 80 196 110
if read -r bx by < <(bar_point); then
  read -r r g b < <("$tool" pixel "$bx" "$by")
  ((r == 255 && g == 246 && b == 224)) || fail "title letterbox: $r $g $b at $bx,$by"
fi
shot title
tap $(on title buttonColorStart)
# Menu: the tinted tiles of the categories.
await "menu Cars tile" $(on menu ColorCars 0.5 0.22) 255 225 220
shot menu
tap $(on menu ColorCars)
# A page: the palette and the picture card on the page's own background.
await "page red swatch" $(on page Red) 255 0 0
expect "page background" $((stage_w / 2)) 30 228 241 250
read -r paper_x paper_y < <(on page paper 0.5 0)
expect "page picture card" "$paper_x" $((paper_y + 6)) 255 255 255
shot page

# A scribble over the picture: its frames reach the X server as the rectangles they changed.
# Covering the window, the finger still down, makes the app draw it whole: the screen must
# not change.
tap $(on page Red)
scribble=()
for i in $(seq 0 120); do
  read -r sx sy < <(on page picture "0.$((15 + (i * 9) % 70))" "0.$((30 + (i * 17) % 60))")
  read -r x y < <(screen_point "$sx" "$sy")
  scribble+=(mousemove "$x" "$y")
  if ((i == 0)); then scribble+=(mousedown 1); else scribble+=(sleep 0.004); fi
done
xdotool "${scribble[@]}"
grab_settled "$work/piecewise.png"
"$tool" cover
grab_settled "$work/whole.png"
xdotool mouseup 1
cmp -s "$work/piecewise.png" "$work/whole.png" ||
  fail "the scribble's rectangles left the screen unlike the app's whole redraw"

# On through the Cars pages, closing the interstitials on the way, to the end screen.
frames_before=$(find "$COLOURING_FRAMES" -name 'frame-*.png' | wc -l)
# Until the page's blue is gone from the top of the stage: the end screen is cream. An ad may
# come up a moment after its page, so each round looks again.
# On a loaded machine the next page or its ad may be a moment late: the walk has reached the
# end screen only once neither has shown for three looks in a row.
unknown=0
for _ in $(seq 90); do
  if adShown; then
    unknown=0
    closeAd
  elif near $((stage_w / 2)) 30 228 241 250; then
    unknown=0
    tap $(on page '{next}') 0.4
  elif ((++unknown >= 3)); then
    break
  else
    sleep 0.5
  fi
done
sleep 1
if adShown; then closeAd; fi
walked=0
while read -r frame; do
  walked=$((walked + 1))
  (($("$tool" colours "$frame") > 1)) || fail "a blank frame between the pages: $frame"
done < <(find "$COLOURING_FRAMES" -name 'frame-*.png' | sort | tail -n +$((frames_before + 1)))
((walked >= 15)) || fail "only $walked frames presented through 15 pages"
# The stand-in banner at the top centre of the end screen.
await "end-screen banner" "$banner_x" 25 241 243 244
shot end
tap $(on end RateButton) 0.8
tap $(on end PageButton) 0.8
grep -q "id=io.github.littlecolours.colouringbook" "$work/links" 2>/dev/null ||
  fail "Rate opened no link to the app's own page"
grep -q "id=io.github.littlecolours.puzzles" "$work/links" 2>/dev/null ||
  fail "the promoted-app button opened no link"
# Retry: the menu again.
tap $(on end GameRetry)
await "menu after Retry" $(on menu ColorCars 0.5 0.22) 255 225 220
# The end screen's banner went with it: it is drawn over the screens, not in them.
expect "no banner over the menu" "$banner_x" 25 255 246 224

"$tool" close "$window"
status=0
wait "$pid" || status=$?
((status == 0)) || fail "the app ended with status $status: $(cat "$work/stderr")"
echo "window walk passed"
