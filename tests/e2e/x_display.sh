#!/usr/bin/env bash
# Runs a command on a virtual X display of its own, then ends the display. Xvfb picks a free
# display number itself and tells it (-displayfd), so two test runs, or two checkouts, on one
# machine never reach for the same number.
# Usage: x_display.sh WIDTHxHEIGHT COMMAND [ARG]...
set -euo pipefail

screen=$1
shift
told=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$told" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$told"' EXIT
# The number, ended by a newline, comes once the server takes connections.
for _ in $(seq 400); do
  [ "$(wc -l <"$told")" -ge 1 ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
number=$(head -n 1 "$told")
[[ $number =~ ^[0-9]+$ ]] || {
  echo "${0##*/}: Xvfb did not start" >&2
  exit 1
}
status=0
DISPLAY=":$number" "$@" || status=$?
exit $status
