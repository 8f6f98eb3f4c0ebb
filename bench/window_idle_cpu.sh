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
for i in $(seq 0 99); do
  x=$((330 + (i % 10) * 60))
  y=$((290 + (i / 10) * 40))
  xdotool mousemove $x $((y + 112)) mousedown 1 mousemove $((x + 40)) $((y + 112 + 20)) \
    mousemove $((x + 50)) $((y + 112 + 30)) mouseup 1
done
sleep 1
page=$(idle_percent)
echo "window idle CPU over ${seconds} s: title ${title}% of a core, page with 100 strokes ${page}%"
report idle_seconds "$seconds"
report idle_title_percent "$title"
report idle_page_percent "$page"
