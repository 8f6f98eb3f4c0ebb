# Shared by the bench/window_*.sh scripts: a virtual X display, the app started with a frame
# trace, taps in stage units, CPU time from /proc, and the figures handed to bench/run.
# Source it; it needs bash.
#   WINDOW_APP      the app binary (default: build/colouring-book)
#   WINDOW_PROBE    layout-probe, which says where the app puts things (default: beside the
#                   app in its build's tests folder)
#   WINDOW_RESULTS  a file to append each figure to as a "name value" line (bench/run reads it)
#   WINDOW_SCREEN   the virtual screen's size, WIDTHxHEIGHT (default 1280x1024)
# Taps and strokes are placed from the layouts in force on the 1280 x 1024 screen (the 4:3
# family), as the app fits them.

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
app=${WINDOW_APP:-$repo/build/colouring-book}
probe=${WINDOW_PROBE:-$(dirname "$app")/tests/layout-probe}
source "$repo/tests/e2e/stage_points.sh"
for needed in Xvfb xdotool "$app" "$probe"; do
  command -v "$needed" >/dev/null || { echo "${0##*/}: $needed is needed" >&2; exit 1; }
done

# report NAME VALUE: one figure for bench/run's table.
report() {
  if [ -n "${WINDOW_RESULTS:-}" ]; then
    echo "$1 $2" >>"$WINDOW_RESULTS"
  fi
}

work=$(mktemp -d)
display_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null && wait "$display_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own, on a number Xvfb finds free and tells (-displayfd), so that nothing
# else shares its X server and two runs on one machine never take the same number.
start_display() {
  local screen=${WINDOW_SCREEN:-1280x1024} number
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  display_pid=$!
  for _ in $(seq 200); do
    number=$(head -n 1 "$work/display")
    if [[ $number =~ ^[0-9]+$ ]] && [ "$(wc -l <"$work/display")" -ge 1 ]; then
      export DISPLAY=":$number"
      load_stage_points "$probe" "$(dirname "$app")/assets" "${screen%x*}" "${screen#*x}"
      return 0
    fi
    kill -0 "$display_pid" 2>/dev/null || break
    sleep 0.05
  done
  echo "${0##*/}: no X display could be started" >&2
  exit 1
}

# Starts the app afresh with a trace in $work/trace; waits for its first frame.
start_app() {
  rm -rf "$work/data" "$work/trace"
  mkdir -p "$work/data"
  XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy COLOURING_TRACE="$work/trace" "$app" \
    2>"$work/stderr" &
  app_pid=$!
  for _ in $(seq 100); do
    grep -q first-present "$work/trace" 2>/dev/null && return 0
    sleep 0.05
  done
  echo "${0##*/}: the app showed no frame" >&2
  exit 1
}

stop_app() {
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

# tap X Y [SLEEP]: a click at a stage point.
tap() {
  read -r x y < <(screen_point "$1" "$2")
  xdotool mousemove "$x" "$y" click 1
  sleep "${3:-0.5}"
}

# picture_point FX FY: window pixels of a point at that fraction of the page's picture area.
picture_point() {
  read -r px py pw ph < <(bounds page picture)
  screen_point "$(awk -v a="$px" -v b="$pw" -v f="$1" 'BEGIN { print a + f * b }')" \
    "$(awk -v a="$py" -v b="$ph" -v f="$2" 'BEGIN { print a + f * b }')"
}

# The CPU time so far of the app, or of the X server, user and system, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$app_pid/stat"; }
display_cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$display_pid/stat"; }
ticks_per_second=$(getconf CLK_TCK)

# From the title to Cars page 1 with red selected.
to_first_page() {
  tap $(on title buttonColorStart)
  tap $(on menu ColorCars) 0.8
  tap $(on page Red)
}
