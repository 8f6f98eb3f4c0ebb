#!/usr/bin/env bash
# The app's command line, and its start-up where there is no display: each argument list
# with the exit status, the stream that must carry the output, and what the output says.
# With no display and no SDL_VIDEODRIVER the app says so on one line and exits 1, instead of
# running unseen; a driver named in SDL_VIDEODRIVER is taken as asked.
# Usage: command_line.sh APP VERSION
set -uo pipefail

app=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A login session without a display: no X, no Wayland, a runtime folder of its own.
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$work/runtime XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy
mkdir -m 700 "$XDG_RUNTIME_DIR"
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# case STATUS STREAM LINES PATTERN [ARG...]: the app given ARGs exits with STATUS, writes
# LINES lines (or any number, for '*') matching PATTERN on STREAM (stdout or stderr), and
# nothing on the other.
case_of() {
  local status=$1 stream=$2 lines=$3 pattern=$4
  shift 4
  local what="colouring-book $*"
  local got=0
  timeout 30 "$app" "$@" >"$work/stdout" 2>"$work/stderr" || got=$?
  local other=stderr
  [ "$stream" = stdout ] || other=stdout
  if [ "$got" -ne "$status" ]; then
    fail "$what: exit status $got, expected $status; stderr: $(cat "$work/stderr")"
    return
  fi
  if ! grep -Eq -- "$pattern" "$work/$stream"; then
    fail "$what: $stream does not say /$pattern/: $(cat "$work/$stream")"
  fi
  if [ "$lines" != '*' ] && [ "$(wc -l <"$work/$stream")" -ne "$lines" ]; then
    fail "$what: $stream is not $lines line(s): $(cat "$work/$stream")"
  fi
  if [ -s "$work/$other" ]; then
    fail "$what: unexpected $other: $(cat "$work/$other")"
  fi
}

no_display='^colouring-book: no display to show the app on: .*SDL_VIDEODRIVER=x11'
usage='^Usage: colouring-book \[OPTION\]'
#       status stream lines pattern                                   arguments
case_of 0 stdout '*' "$usage" --help
case_of 0 stdout '*' "$usage" -h
case_of 0 stdout '*' "Escape key down for two seconds" --help
case_of 0 stdout 1 "^colouring-book \(Little Colours\) ${version//./\\.}$" --version
case_of 0 stdout '*' "$usage" --version --help
case_of 2 stderr '*' "^colouring-book: unknown option '--fullscreen'$" --fullscreen
case_of 2 stderr '*' "$usage" --fullscreen
case_of 2 stderr '*' "^colouring-book: unknown option '-w'$" -w
case_of 2 stderr '*' "^colouring-book: unknown option '--Help'$" --Help
case_of 2 stderr '*' "^colouring-book: option '--windowed' takes no value$" --windowed=yes
case_of 2 stderr '*' "^colouring-book: unexpected argument 'page.png'$" page.png
case_of 2 stderr '*' "^colouring-book: unexpected argument '-'$" -
case_of 2 stderr '*' "^colouring-book: unknown option '--bogus'$" --help --bogus
case_of 1 stderr 1 "$no_display"
case_of 1 stderr 1 "$no_display" --windowed
# A session with no runtime folder at all, where the Wayland library has a line of its own to
# say, with no display named or with one named that is not there: the app's one line still
# comes alone.
(
  unset XDG_RUNTIME_DIR
  case_of 1 stderr 1 "$no_display"
  WAYLAND_DISPLAY=wayland-gone case_of 1 stderr 1 "$no_display"
  exit "$failures"
) || failures=$((failures + 1))

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "command line passed"
