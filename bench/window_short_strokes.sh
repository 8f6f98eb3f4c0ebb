#!/usr/bin/env bash
# Short strokes against a long one on a colouring page under Xvfb, driven by xdotool, as a
# child dabs: what the app's CPU (all its threads) spends on a stroke of a touch-down, 10
# moves and the lift, against 10 moves inside one long stroke, the moves 8 ms apart in both.
# One long stroke of LONG_MOVES moves (1000), then SHORT_STROKES strokes (100) spread over the
# picture, each after a pause and each timed to a while after its lift, so that its last
# frames are in it. The two alternate ROUNDS times (2); each figure is the median of its rounds.
#   window_short_strokes.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_common.sh"
long_moves=${LONG_MOVES:-1000}
strokes=${SHORT_STROKES:-100}
rounds=${ROUNDS:-2}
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
# stroke_script FIRST LAST: xdotool's words for short strokes FIRST to LAST, each a short
# line at its own place on the picture.
stroke_script() {
  awk -v first="$1" -v last="$2" -v n="$stroke_moves" -v px="$px" -v py="$py" -v pw="$pw" \
    -v ph="$ph" 'BEGIN {
    for (s = first; s <= last; s++)
      for (i = 0; i <= n; i++)
        printf "%f %f\n", px + pw * (0.15 + 0.7 * ((s * 7) % 20) / 20 + 0.005 * i),
          py + ph * (0.2 + 0.6 * ((s * 3) % 10) / 10 + 0.003 * i) }' |
    to_screen
}
long_script() {
  awk -v n="$long_moves" -v px="$px" -v py="$py" -v pw="$pw" -v ph="$ph" 'BEGIN {
    for (i = 0; i <= n; i++) {
      across = (i % 200) / 200
      if (int(i / 200) % 2) across = 1 - across
      printf "%f %f\n", px + pw * (0.1 + 0.8 * across), py + ph * (0.15 + 0.7 * sin(3.14159265 * i / n))
    } }' |
    to_screen
}
words_of() {
  # Points in, xdotool words out: a press at the first of each group of GROUP points, a move
  # to each after it 8 ms apart, the lift, and PAUSE seconds after it.
  awk -v group="$1" -v pause="$2" '{
    at = (NR - 1) % group
    if (at == 0) printf "mousemove %d %d mousedown 1 ", $1, $2
    else printf "sleep 0.008 mousemove %d %d ", $1, $2
    if (at == group - 1) printf "sleep 0.008 mouseup 1 sleep %s ", pause
  }
  END { printf "\n" }'
}
read -r -a long_words < <(long_script | words_of $((long_moves + 1)) 0.3)
read -r -a short_words < <(stroke_script 0 $((strokes - 1)) | words_of $((stroke_moves + 1)) 0.15)

# One run of a script: the app's CPU over it, in nanoseconds.
timed() {
  sleep 0.3
  local before after
  before=$(cpu_ns)
  xdotool "$@"
  after=$(cpu_ns)
  echo $((after - before))
}
long_ns=()
short_ns=()
for ((round = 0; round < rounds; ++round)); do
  long_ns+=("$(timed "${long_words[@]}")")
  short_ns+=("$(timed "${short_words[@]}")")
  # A fresh page for the next round, so that each meets the same canvas, and its colour.
  tap $(on page '{next}') 0.8
  tap $(on page Red)
done
stop_app
median() { printf '%s\n' "$@" | sort -n | awk '{ d[NR] = $1 } END { print d[int((NR + 1) / 2)] }'; }
summary=$(awk -v long="$(median "${long_ns[@]}")" -v short="$(median "${short_ns[@]}")" \
  -v long_moves="$long_moves" -v strokes="$strokes" -v n="$stroke_moves" 'BEGIN {
  moves_ms = long / 1e6 / long_moves * n
  stroke_ms = short / 1e6 / strokes
  printf "%.3f %.3f %.2f\n", stroke_ms, moves_ms, stroke_ms / moves_ms }')
read -r stroke_ms moves_ms ratio <<<"$summary"
echo "window short strokes: $stroke_ms ms of the app's CPU a stroke of $stroke_moves moves," \
  "$moves_ms ms for $stroke_moves moves inside a long stroke, ratio $ratio" \
  "(medians of $rounds rounds: long ${long_ns[*]} ns, short ${short_ns[*]} ns)"
report short_stroke_ms "$stroke_ms"
report short_stroke_moves_ms "$moves_ms"
report short_stroke_moves "$stroke_moves"
report short_stroke_count "$strokes"
