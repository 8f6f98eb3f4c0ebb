#!/usr/bin/env bash
# A scribble of 10000 pointer moves, one every 4 ms, on a colouring page under Xvfb, driven
# by xdotool: the CPU time per 1000 moves of the app and of the X server (and the X server's
# per present), the presents per second, and the latency from event to present, p50 and p99
# (from an SDL event's time stamp to the return of the present that showed it), for the
# oldest and for the newest event each frame shows. The X server spends some of its time on
# the harness itself (xdotool's fake input, the pointer's sprite): that share is measured
# first, with the same moves on the display before the app starts (the first FLOOR_MOVES of
# them, all by default; 0 leaves it out), so the app's own share can be told apart.
#   window_scribble.sh [RENDERER]   RENDERER: auto (the app's own choice, default),
#                                   software, opengl, ... (SDL_RENDER_DRIVER)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_common.sh"
renderer=${1:-auto}
moves=${SCRIBBLE_MOVES:-10000}
if [ "$renderer" != auto ]; then
  export SDL_RENDER_DRIVER=$renderer
fi

floor_moves=${FLOOR_MOVES:-$moves}
start_display
# One xdotool process plays the whole scribble: a zigzag over the middle of the picture.
read -r x0 y0 < <(picture_point 0.15 0.3)
read -r x1 y1 < <(picture_point 0.85 0.9)
zigzag=()
while read -r x y; do
  zigzag+=("mousemove" "$x" "$y" "sleep" "0.004")
done < <(awk -v n="$moves" -v x0="$x0" -v y0="$y0" -v x1="$x1" -v y1="$y1" 'BEGIN {
  for (i = 1; i <= n; i++)
    printf "%d %d\n", x0 + (i * 7) % 480 / 480 * (x1 - x0), y0 + (i * 13) % 300 / 300 * (y1 - y0) }')
script=("mousemove" "$x0" "$y0" "mousedown" "1" "${zigzag[@]}" "mouseup" "1")

floor_before=$(display_cpu_ticks)
if ((floor_moves > 0)); then
  xdotool "${zigzag[@]:0:$((floor_moves * 5))}"
fi
floor_after=$(display_cpu_ticks)
start_app
to_first_page
before=$(cpu_ticks)
display_before=$(display_cpu_ticks)
lines_before=$(wc -l <"$work/trace")
started=$(date +%s%N)
xdotool "${script[@]}"
finished=$(date +%s%N)
sleep 0.5
after=$(cpu_ticks)
display_after=$(display_cpu_ticks)
# The app writes the rest of its trace as it ends.
stop_app
# Trace lines: "present OLDEST_MS DONE_MS NEWEST_MS" for a frame that showed pointer input,
# "frame DONE_MS" for any other present.
tail -n +"$((lines_before + 1))" "$work/trace" >"$work/scribble"
percentiles() {
  sort -n | awk '{ d[NR] = $1 }
    END { if (NR > 0) printf "%d %d %d\n", d[int(NR * 0.50) + 1], d[int(NR * 0.99) + 1], NR }'
}
read -r p50 p99 frames < <(awk '/^present/ { print $3 - $2 }' "$work/scribble" | percentiles)
read -r newest50 newest99 _ < <(awk '/^present/ && NF >= 4 { print $3 - $4 }' "$work/scribble" |
  percentiles) || true
summary=$(awk -v moves="$moves" -v hz="$ticks_per_second" -v app=$((after - before)) \
  -v x=$((display_after - display_before)) -v ns=$((finished - started)) \
  -v floor=$((floor_after - floor_before)) -v floor_moves="$floor_moves" '
  /^(present|frame)/ { ++n }
  END {
    ms_per_tick = 1000 / hz
    base = floor_moves > 0 ? floor * ms_per_tick * 1000 / floor_moves : 0
    x_ms = x * ms_per_tick * 1000 / moves
    share = x_ms > base ? x_ms - base : 0
    printf "%.0f %.0f %.3f %.0f %.0f %.3f %.0f %d\n", app * ms_per_tick * 1000 / moves,
      x_ms, x_ms * moves / 1000 / n, base, share, share * moves / 1000 / n, n * 1e9 / ns, n
  }' "$work/scribble")
read -r cpu display_cpu display_per_present floor_cpu share share_per_present rate presents \
  <<<"$summary"
echo "window scribble ($renderer renderer): $cpu ms CPU per 1000 moves (X server $display_cpu ms," \
  "$display_per_present ms per present; $floor_cpu ms of it the harness's, so the app's share" \
  "$share ms, $share_per_present ms per present); $presents presents, $rate per second;" \
  "oldest event to present p50 $p50 ms, p99 $p99 ms over $frames frames;" \
  "newest p50 ${newest50:-?} ms, p99 ${newest99:-?} ms"
report "scribble_${renderer}_cpu_ms_per_1000_moves" "$cpu"
report "scribble_${renderer}_display_cpu_ms_per_1000_moves" "$display_cpu"
report "scribble_${renderer}_display_cpu_ms_per_present" "$display_per_present"
if ((floor_moves > 0)); then
  report "scribble_${renderer}_display_floor_ms_per_1000_moves" "$floor_cpu"
  report "scribble_${renderer}_display_share_ms_per_1000_moves" "$share"
  report "scribble_${renderer}_display_share_ms_per_present" "$share_per_present"
fi
report "scribble_${renderer}_presents_per_s" "$rate"
report "scribble_${renderer}_p50_ms" "$p50"
report "scribble_${renderer}_p99_ms" "$p99"
if [ -n "${newest99:-}" ]; then
  report "scribble_${renderer}_newest_p50_ms" "$newest50"
  report "scribble_${renderer}_newest_p99_ms" "$newest99"
fi
report "scribble_${renderer}_frames" "$frames"
report scribble_moves "$moves"
