#!/usr/bin/env bash
# Exec to first presented frame of the app under Xvfb on a 1280 x 800 screen (WINDOW_SCREEN),
# median (and range) of 10 launches:
# from just before exec to the return of the first SDL_RenderPresent, as the app's frame
# trace records it. See window_common.sh.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_common.sh"
runs=${FIRST_FRAME_RUNS:-10}

WINDOW_SCREEN=${WINDOW_SCREEN:-1280x800} start_display
times=()
for _ in $(seq "$runs"); do
  rm -rf "$work/data" "$work/trace"
  mkdir -p "$work/data"
  start=$(date +%s%N)
  XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy COLOURING_TRACE="$work/trace" "$app" \
    2>"$work/stderr" &
  app_pid=$!
  for _ in $(seq 200); do
    grep -q first-present "$work/trace" 2>/dev/null && break
    sleep 0.01
  done
  shown=$(awk '/first-present/ { print $2 }' "$work/trace")
  [ -n "$shown" ] || { echo "no frame shown" >&2; exit 1; }
  times+=($(((shown - start) / 1000)))
  stop_app
done
summary=$(printf '%s\n' "${times[@]}" | sort -n | awk '
  { t[NR] = $1 }
  END {
    m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
    printf "%.1f %.1f %.1f %d\n", m / 1000, t[1] / 1000, t[NR] / 1000, NR
  }')
read -r median fastest slowest count <<<"$summary"
echo "window exec to first frame: median $median ms over $count launches ($fastest to $slowest ms)"
report first_frame_median_ms "$median"
report first_frame_min_ms "$fastest"
report first_frame_max_ms "$slowest"
report first_frame_launches "$count"
