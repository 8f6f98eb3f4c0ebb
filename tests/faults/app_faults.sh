#!/usr/bin/env bash
# The real app against broken assets and signals: a missing, corrupt or too costly layout (of
# any family), picture, icon, sound or font is one message naming the file and a non-zero exit,
# before any window (no display is given, so reaching the window would fail differently); a
# closed log pipe does not kill it; SIGTERM ends a running app with status 0 and leaves the
# store file whole.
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

# broken NAME FILE ACTION [WORDS]: a copy of the assets with FILE removed or spoilt (ACTION is
# remove, garbage, truncate; fifo, folder or zero to put a pipe, a folder or a link to /dev/zero
# in its place; or a function that prints the new content) must stop the app with one line on
# stderr that names FILE (and holds WORDS, when given), within the timeout.
broken() {
  local name=$1 file=$2 action=$3 words=${4:-}
  local copy=$work/$name
  rm -rf "$copy"
  cp -r "$assets" "$copy"
  case $action in
    remove) rm -f "$copy/$file" ;;
    garbage) printf 'not what it should be \x01\x02' >"$copy/$file" ;;
    truncate) head -c 40 "$assets/$file" >"$copy/$file" ;;
    fifo) rm -f "$copy/$file" && mkfifo "$copy/$file" ;;
    folder) rm -f "$copy/$file" && mkdir "$copy/$file" ;;
    zero) rm -f "$copy/$file" && ln -s /dev/zero "$copy/$file" ;;
    *) "$action" >"$copy/$file" ;;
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
  if [ -n "$words" ] && ! grep -qF "$words" "$err"; then
    fail "$name: the message does not say \"$words\": $(cat "$err")"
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

# What is not a file at all, where a file belongs: each would once block start-up for ever (a
# pipe is opened before it is looked at) or read without end (/dev/zero).
broken fifo_family_index layouts/families.json fifo "a pipe, not a regular file"
broken fifo_layout layouts/4x3/page.json fifo "a pipe"
broken fifo_picture pictures/Dinosaurs_2.svg fifo "a pipe"
broken fifo_sound sounds/ColorNextSound.wav fifo "a pipe"
broken fifo_font fonts/Andika-Regular.ttf fifo "a pipe"
broken zero_layout layouts/wide/title.json zero "a device, not a regular file"
broken folder_picture pictures/Fruits_1.svg folder "a folder"

# A family whose stage no screen could show is refused by name, not drawn blank.
stage_of() {
  sed "s/\"stage\": \[1728, 800\]/\"stage\": $1/" "$assets/layouts/families.json"
}
huge_stage() { stage_of '[1e308, 1e308]'; }
tiny_stage() { stage_of '[5e-324, 800]'; }
broken huge_stage layouts/families.json huge_stage "family wide: stage must be between 100 and 10000"
broken tiny_stage layouts/families.json tiny_stage "family wide: stage must be between 100 and 10000"

# Drawings and sounds that are well formed but would cost the app minutes or gigabytes: each is
# refused at start-up, in good time, by a limit read from the file itself.
svg() { printf '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">%s</svg>' "$1"; }
zigzag() { for i in $(seq "$1"); do printf '%d,%d ' $((i % 100)) $((i * 37 % 100)); done; }
# Two kilobytes whose tiny round-capped dashes take minutes to rasterise at the page's size.
tiny_dashes() {
  svg "<polyline points=\"$(zigzag 300)\" fill=\"none\" stroke=\"#000\" stroke-width=\"20\"
       stroke-linecap=\"round\" stroke-dasharray=\"0.05 0.05\"/>"
}
huge_stroke() {
  svg "<g transform=\"scale(40)\"><path d=\"M1 1L2 2\" stroke=\"#000\" style=\"stroke-width:3\"/></g>"
}
many_points() { svg "<polygon points=\"$(zigzag 5000)\" fill=\"#000\"/>"; }
deep_nesting() { svg "$(printf '<g>%.0s' $(seq 40))<circle r=\"9\"/>$(printf '</g>%.0s' $(seq 40))"; }
many_elements() { svg "$(for i in $(seq 3000); do printf '<path d="M%d 1h1"/>' $((i % 100)); done)"; }
huge_file() { svg "<!-- $(head -c 300000 /dev/zero | tr '\0' x) -->"; }
# One path of 3999 segments, wide, round-joined and filled: seconds a page at any window size.
wide_round_path() {
  svg "<path d=\"M0 0 L$(zigzag 3999)\" fill=\"#f00\" stroke=\"#000\" stroke-width=\"49.9\"
       stroke-linejoin=\"round\"/>"
}
page_fills() { svg "$(for _ in $(seq 40); do printf '<rect width="100" height="100"/>'; done)"; }
# Little-endian numbers, then a valid mono 16-bit WAV of RATE Hz with BYTES of samples.
le() {
  local value=$1 bytes=$2
  for _ in $(seq "$bytes"); do
    printf "\\$(printf '%03o' $((value & 255)))"
    value=$((value >> 8))
  done
}
wav() {
  local rate=$1 bytes=$2
  printf 'RIFF'; le $((36 + bytes)) 4; printf 'WAVEfmt '; le 16 4; le 1 2; le 1 2
  le "$rate" 4; le $((rate * 2)) 4; le 2 2; le 16 2; printf 'data'; le "$bytes" 4
  head -c "$bytes" /dev/zero
}
one_hertz_sound() { wav 1 1000000; }
long_sound() { wav 44100 $((44100 * 2 * 60)); }

broken dashed_picture pictures/Cars_2.svg tiny_dashes "dashed strokes"
broken wide_stroke_icon ui/next.svg huge_stroke "stroke width"
broken many_points_picture pictures/Fish_1.svg many_points "path numbers"
broken deep_picture pictures/Fruits_3.svg deep_nesting "levels of nesting"
broken many_elements_picture pictures/Insects_2.svg many_elements "elements"
broken huge_picture pictures/Animals_5.svg huge_file "bytes"
broken wide_round_path_picture pictures/Cars_3.svg wide_round_path "outline work"
broken page_fills_picture pictures/Fish_2.svg page_fills "painted area"
broken resampled_sound sounds/GrabColor.wav one_hertz_sound "1 Hz"
broken long_sound sounds/MenuSound.wav long_sound "60 seconds"

# A log with no reader: stderr into a pipe whose reading end is already closed. The app must not
# die of SIGPIPE at its first line; with no video driver it ends as it always does then (1).
mkfifo "$work/log_pipe"
exec {reader}<>"$work/log_pipe"
exec {writer}>"$work/log_pipe"
exec {reader}<&-
status=0
COLOURING_ASSETS=$assets SDL_VIDEODRIVER=no-such-driver "$app" >/dev/null 2>&"$writer" || status=$?
exec {writer}>&-
[ "$status" -eq 1 ] || fail "stderr without a reader: exit status $status"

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
