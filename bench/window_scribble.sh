#!/usr/bin/env bash
# A scribble of 10000 pointer moves, one every 4 ms, on a colouring page under Xvfb, driven
# by xdotool: the app's CPU time per 1000 moves, and event-to-present latency p50 and p99
# (from each SDL event's time stamp to the return of the present that showed it).
#   window_scribble.sh [RENDERER]   RENDERER: auto (the app's own choice, default),
#                                   software, opengl, ... (SDL_RENDER_DRIVER)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_common.sh"
renderer=${1:-auto}
moves=${SCRIBBLE_MOVES:-10000}
if [ "$renderer" != auto ]; then
  export SDL_RENDER_DRIVER=$renderer
fi

start_display
start_app
to_first_page
# One xdotool process plays the whole scribble: a zigzag over the middle of the picture.
read -r x0 y0 < <(picture_point 0.15 0.3)
read -r x1 y1 < <(picture_point 0.85 0.9)
script=("mousemove" "$x0" "$y0" "mousedown" "1")
while read -r x y; do
  script+=("mousemove" "$x" "$y" "sleep" "0.004")
done < <(awk -v n="$moves" -v x0="$x0" -v y0="$y0" -v x1="$x1" -v y1="$y1" 'BEGIN {
  for (i = 1; i <= n; i++)
    printf "%d %d\n", x0 + (i * 7) % 480 / 480 * (x1 - x0), y0 + (i * 13) % 300 / 300 * (y1 - y0) }')
script+=("mouseup" "1")
: >"$work/trace.mark"
before=$(cpu_ticks)
lines_before=$(wc -l <"$work/trace")
xdotool "${script[@]}"
sleep 0.5
after=$(cpu_ticks)
summary=$(tail -n +"$((lines_before + 1))" "$work/trace" | awk '/^present/ { print $3 - $2 }' |
  sort -n | awk -v moves="$moves" -v ticks=$((after - before)) -v hz="$ticks_per_second" '
  { d[NR] = $1 }
  END {
    p50 = d[int(NR * 0.50) + 1]; p99 = d[int(NR * 0.99) + 1]
    printf "%.0f %d %d %d\n", 1000 * ticks / hz * 1000 / moves, p50, p99, NR
  }')
read -r cpu p50 p99 frames <<<"$summary"
echo "window scribble ($renderer renderer): $cpu ms CPU per 1000 moves;" \
  "event to present p50 $p50 ms, p99 $p99 ms over $frames frames"
report "scribble_${renderer}_cpu_ms_per_1000_moves" "$cpu"
report "scribble_${renderer}_p50_ms" "$p50"
report "scribble_${renderer}_p99_ms" "$p99"
report "scribble_${renderer}_frames" "$frames"
report scribble_moves "$moves"
