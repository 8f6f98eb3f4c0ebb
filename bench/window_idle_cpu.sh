#!/usr/bin/env bash
# Idle CPU of the app over 10 s, on the title screen and on a page holding 100 strokes,
# from /proc/PID/stat, as a percentage of one core. Under Xvfb; see window_common.sh.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_common.sh"
seconds=${IDLE_SECONDS:-10}

idle_percent() {
  local before after
  before=$(cpu_ticks)
  sleep "$seconds"
  after=$(cpu_ticks)
  awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" \
    'BEGIN { printf "%.2f", 100 * t / hz / s }'
}

start_display
start_app
sleep 1
title=$(idle_percent)
to_first_page
# A grid of 10 x 10 short strokes over the picture.
for i in $(seq 0 99); do
  fx=$(awk -v i="$i" 'BEGIN { print 0.04 + (i % 10) * 0.085 }')
  fy=$(awk -v i="$i" 'BEGIN { print 0.2 + int(i / 10) * 0.07 }')
  read -r x y < <(picture_point "$fx" "$fy")
  read -r x2 y2 < <(picture_point "$(awk -v f="$fx" 'BEGIN { print f + 0.06 }')" \
    "$(awk -v f="$fy" 'BEGIN { print f + 0.04 }')")
  read -r x3 y3 < <(picture_point "$(awk -v f="$fx" 'BEGIN { print f + 0.075 }')" \
    "$(awk -v f="$fy" 'BEGIN { print f + 0.06 }')")
  xdotool mousemove "$x" "$y" mousedown 1 mousemove "$x2" "$y2" mousemove "$x3" "$y3" mouseup 1
done
sleep 1
page=$(idle_percent)
echo "window idle CPU over ${seconds} s: title ${title}% of a core, page with 100 strokes ${page}%"
report idle_seconds "$seconds"
report idle_title_percent "$title"
report idle_page_percent "$page"
