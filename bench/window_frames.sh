#!/usr/bin/env bash
# The screens two builds of the app leave under the same input, compared byte for byte: a
# stroke still being drawn, then two finished strokes of two colours, each grabbed from the
# X server. Shows that a change in how frames reach the screen left their pixels alone.
#   window_frames.sh REFERENCE_APP   compares WINDOW_APP (see window_common.sh) with it
#   WINDOW_TOOL                      x-window-tool (default: build-bench/tests/x-window-tool)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_common.sh"
reference=${1:?usage: window_frames.sh REFERENCE_APP}
tool=${WINDOW_TOOL:-$repo/build-bench/tests/x-window-tool}
command -v "$tool" >/dev/null || { echo "${0##*/}: $tool is needed" >&2; exit 1; }

# zigzag N STEP: N moves over the middle of the picture, the height stepping by STEP / 300.
zigzag() {
  read -r x0 y0 < <(picture_point 0.15 0.3)
  read -r x1 y1 < <(picture_point 0.85 0.9)
  awk -v n="$1" -v step="$2" -v x0="$x0" -v y0="$y0" -v x1="$x1" -v y1="$y1" 'BEGIN {
    for (i = 1; i <= n; i++)
      printf "mousemove %d %d sleep 0.004\n", x0 + (i * 7) % 480 / 480 * (x1 - x0),
        y0 + (i * step) % 300 / 300 * (y1 - y0) }'
}

# grab_screens APP DIR: the app's screens under the scribble, into DIR.
grab_screens() {
  mkdir -p "$2"
  app=$1 start_app
  to_first_page
  read -r x y < <(picture_point 0.15 0.3)
  # shellcheck disable=SC2046  # the moves are words
  xdotool mousemove "$x" "$y" mousedown 1 $(zigzag 600 13)
  sleep 0.5
  "$tool" grab "$2/stroke-down.png"
  xdotool mouseup 1
  tap $(on page Orange)
  read -r x y < <(picture_point 0.2 0.35)
  # shellcheck disable=SC2046
  xdotool mousemove "$x" "$y" mousedown 1 $(zigzag 600 29) mouseup 1
  sleep 0.5
  "$tool" grab "$2/two-strokes.png"
  stop_app
}

start_display
grab_screens "$reference" "$work/reference"
grab_screens "$app" "$work/app"
same=yes
for shot in stroke-down two-strokes; do
  if ! cmp -s "$work/reference/$shot.png" "$work/app/$shot.png"; then
    echo "window frames: $shot differs from the reference's" >&2
    same=no
  fi
done
echo "window frames: the same as the reference's: $same"
report frames_same_as_reference "$same"
[ "$same" = yes ]
