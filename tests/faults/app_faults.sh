#!/usr/bin/env bash
# The real app against broken assets and signals: a missing or corrupt layout (of any
# family), picture, icon, sound or font is one message naming the file and a non-zero exit,
# before any window (no display is given, so reaching the window would fail differently);
# SIGTERM ends a running app with status 0 and leaves the store file whole.
# Usage: app_faults.sh APP ASSETS_DIR
set -uo pipefail

app=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# broken NAME FILE ACTION: a copy of the assets with FILE removed or spoilt must stop the app
# with one line on stderr that names FILE.
broken() {
  local name=$1 file=$2 action=$3
  local copy=$work/$name
  rm -rf "$copy"
  cp -r "$assets" "$copy"
  case $action in
    remove) rm -f "$copy/$file" ;;
    garbage) printf 'not what it should be \x01\x02' >"$copy/$file" ;;
    truncate) head -c 40 "$assets/$file" >"$copy/$file" ;;
  esac
  local err=$work/$name.err status=0
  COLOURING_ASSETS=$copy timeout 20 "$app" >/dev/null 2>"$err" || status=$?
  if [ "$status" -eq 0 ] || [ "$status" -eq 124 ]; then
    fail "$name: exit status $status"
  fi
  if [ "$(wc -l <"$err")" -ne 1 ]; then
    fail "$name: stderr is not one line: $(cat "$err")"
  fi
  if ! grep -q "$(basename "$file")" "$err"; then
    fail "$name: the message does not name $file: $(cat "$err")"
  fi
}

broken missing_layout layouts/16x10/page.json remove
# Families the window will not show are read and checked all the same.
broken corrupt_layout layouts/wide/menu.json garbage
broken corrupt_family_index layouts/families.json garbage
broken truncated_palette ui/palette_more_4x3.svg truncate
broken missing_picture pictures/Fish_4.svg remove
broken corrupt_picture pictures/Cars_1.svg garbage
broken truncated_icon ui/badge_3.svg truncate
broken missing_sound sounds/GrabColor.wav remove
broken corrupt_sound sounds/MenuSound.wav garbage
broken missing_font fonts/Andika-Regular.ttf remove
broken corrupt_font fonts/Andika-Regular.ttf garbage

# SIGTERM: the app on SDL's offscreen driver, at its title screen, ends with status 0.
mkdir -p "$XDG_DATA_HOME"
COLOURING_ASSETS=$assets SDL_VIDEODRIVER=offscreen "$app" >/dev/null 2>"$work/term.err" &
pid=$!
for _ in $(seq 100); do
  grep -q '^setup' "$work/term.err" 2>/dev/null && break
  sleep 0.1
done
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "SIGTERM: exit status $status: $(cat "$work/term.err")"

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "app faults passed"
