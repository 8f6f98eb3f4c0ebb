#!/usr/bin/env bash
# Short strokes against a long one on a colouring page under Xvfb, driven by xdotool, as a
# child dabs: what the app's CPU (its threads but the sound's) spends on a stroke of a
# touch-down, 10 moves and the lift, against 10 moves inside a long stroke, the moves 8 ms
# apart in both. ROUNDS rounds (10) on the page, each LONG_MOVES moves (200) inside a long
# stroke (timed from after its press and first moves to before its lift), then SHORT_STROKES
# strokes (10) spread over the picture, each after a pause and timed to a while after its lift,
# so that its last frames are in it. Taken in turns, so that the machine's load falls on both
# alike; each figure is the sum over the rounds.
#   window_short_strokes.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_common.sh"
long_moves=${LONG_MOVES:-200}
strokes=${SHORT_STROKES:-10}
rounds=${ROUNDS:-10}
stroke_moves=10

# The app's CPU time so far in nanoseconds, from the scheduler's own count of each thread
# (/proc's clock ticks are 10 ms, as long as a handful of strokes). All its threads but SDL's
# audio thread, which mixes a buffer every few milliseconds of the wall clock whatever the
# input (about 1.3 ms a second with the dummy driver): the short strokes take three times as
# long on the clock as the long one for as many moves, so it would count three times over.
cpu_ns() {
  local task sum=0
  for task in /proc/"$app_pid"/task/*; do
    [[ $(cat "$task/comm" 2>/dev/null) == SDLAudio* ]] && continue
    sum=$((sum + $(awk '{ print $1 }' "$task/schedstat" 2>/dev/null || echo 0)))
  done
  echo "$sum"
}

start_display
start_app
to_first_page

read -r px py pw ph < <(bounds page picture)
# Stage points in, window pixels out, as screen_point places them.
to_screen() {
  awk -v s="$fit_scale" -v ox="$fit_x" -v oy="$fit_y" \
    '{ printf "%d %d\n", $1 * s + ox + 0.5, $2 * s + oy + 0.5 }'
}
# short_points ROUND: the points of that round's short strokes, each a short line at its own
# place on the picture.
short_points() {
  awk -v round="$1" -v count="$strokes" -v n="$stroke_moves" -v px="$px" -v py="$py" \
    -v pw="$pw" -v ph="$ph" 'BEGIN {
    for (s = round * count; s < (round + 1) * count; s++)
      for (i = 0; i <= n; i++)
        printf "%f %f\n", px + pw * (0.15 + 0.7 * ((s * 7) % 20) / 20 + 0.005 * i),
          py + ph * (0.2 + 0.6 * ((s * 3) % 10) / 10 + 0.003 * i) }' | to_screen
}
# long_points N: N points back and forth across the picture.
long_points() {
  awk -v n="$1" -v px="$px" -v py="$py" -v pw="$pw" -v ph="$ph" 'BEGIN {
    for (i = 0; i < n; i++) {
      across = (i % 200) / 200
      if (int(i / 200) % 2) across = 1 - across
      printf "%f %f\n", px + pw * (0.1 + 0.8 * across), py + ph * (0.15 + 0.7 * sin(3.14159265 * i / n))
    } }' | to_screen
}
# Points in, xdotool words out: a press at the first of each group of 11, a move to each after
# it 8 ms apart, the lift, and a pause.
stroke_words() {
  awk -v group="$((stroke_moves + 1))" '{
    at = (NR - 1) % group
    if (at == 0) printf "mousemove %d %d mousedown 1 ", $1, $2
    else printf "sleep 0.008 mousemove %d %d ", $1, $2
    if (at == group - 1) printf "sleep 0.008 mouseup 1 sleep 0.15 "
  }
  END { printf "\n" }'
}
move_words() { awk '{ printf "sleep 0.008 mousemove %d %d ", $1, $2 } END { printf "\n" }'; }
read -r -a long_words < <(long_points "$long_moves" | move_words)

long_ns=0
short_ns=0
for ((round = 0; round < rounds; ++round)); do
  read -r -a short_words < <(short_points "$round" | stroke_words)
  # The long stroke's press and first moves, then its moves timed, then its lift.
  read -r x y < <(long_points 1)
  xdotool mousemove "$x" "$y" mousedown 1 "${long_words[@]:0:30}"
  sleep 0.1
  before=$(cpu_ns)
  xdotool "${long_words[@]}"
  after=$(cpu_ns)
  long_ns=$((long_ns + after - before))
  xdotool mouseup 1
  sleep 0.3
  before=$(cpu_ns)
  xdotool "${short_words[@]}"
  after=$(cpu_ns)
  short_ns=$((short_ns + after - before))
done
stop_app
summary=$(awk -v long="$long_ns" -v short="$short_ns" -v moves=$((rounds * long_moves)) \
  -v count=$((rounds * strokes)) -v n="$stroke_moves" 'BEGIN {
  moves_ms = long / 1e6 / moves * n
  stroke_ms = short / 1e6 / count
  printf "%.3f %.3f %.2f\n", stroke_ms, moves_ms, stroke_ms / moves_ms }')
read -r stroke_ms moves_ms ratio <<<"$summary"
echo "window short strokes: $stroke_ms ms of the app's CPU a stroke of $stroke_moves moves," \
  "$moves_ms ms for $stroke_moves moves inside a long stroke, ratio $ratio" \
  "($((rounds * strokes)) strokes and $((rounds * long_moves)) moves in $rounds rounds)"
report short_stroke_ms "$stroke_ms"
report short_stroke_moves_ms "$moves_ms"
report short_stroke_moves "$stroke_moves"
report short_stroke_count "$((rounds * strokes))"
