# Sourced by the end-to-end scripts that start the app themselves: a work folder with the
# app's own data folder in it, removed at the end with any app still running ($pid), and a
# colour probe on the X screen. Needs $tool, the x-window-tool.

work=$(mktemp -d)
pid=""
end_session() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap end_session EXIT
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy
unset COLOURING_ASSETS
mkdir -p "$XDG_DATA_HOME"

# near X Y R G B: the screen pixel is within 12 of that colour on every channel.
near() {
  local r g b
  read -r r g b < <("$tool" pixel "$1" "$2")
  ((r - $3 < 13 && $3 - r < 13 && g - $4 < 13 && $4 - g < 13 && b - $5 < 13 && $5 - b < 13))
}
