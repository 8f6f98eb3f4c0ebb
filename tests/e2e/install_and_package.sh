#!/usr/bin/env bash
# The install and the Debian package, as a parent's machine gets them:
# - `cmake --install` into a fresh prefix: the menu entry and the metainfo pass their
#   validators, the icon theme holds the icon at every size; the prefix moved elsewhere, the
#   menu entry's command started from outside the source tree shows the title screen under a
#   virtual X display and closes with status 0.
# - `cpack -G DEB`: the package holds those files under /usr, depends on the SDL libraries'
#   packages, and its files, unpacked anywhere, start the app too.
# Usage: install_and_package.sh BUILD_DIR X_WINDOW_TOOL APP_ID
set -euo pipefail

build=$1
tool=$2
id=$3
if [ -z "${INSTALL_AND_PACKAGE_INSIDE:-}" ]; then
  export INSTALL_AND_PACKAGE_INSIDE=1
  exec "$(dirname "$0")/x_display.sh" 1280x1024 "$0" "$@"
fi

# shellcheck source=app_session.sh
source "$(dirname "$0")/app_session.sh"

fail() {
  echo "FAIL: $*" >&2
  if [ -f "$work/stderr" ]; then cat "$work/stderr" >&2; fi
  "$tool" grab "${E2E_SHOT_DIR:-$work}/failure-install.png" || true
  exit 1
}
quietly() {
  "$@" >"$work/log" 2>&1 || fail "$* failed: $(cat "$work/log")"
}
png_size() {
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$1")
  echo "$(((w1 << 24) + (w2 << 16) + (w3 << 8) + w4))x$(((h1 << 24) + (h2 << 16) + (h3 << 8) + h4))"
}

# shows_title NAME COMMAND...: the command, run from the work folder, opens the app on its
# title screen (its start button's green at the centre bottom, on the title's cream), and
# closing the window ends it with status 0.
shows_title() {
  local name=$1
  shift
  (cd "$work" && exec "$@") 2>"$work/stderr" &
  pid=$!
  local window
  window=$(timeout 10 xdotool search --sync --name '^Little Colours$' | head -1) ||
    fail "$name: no window"
  local ok=""
  for _ in $(seq 40); do
    if near 640 752 80 196 110 && near 640 60 255 246 224; then
      ok=1
      break
    fi
    sleep 0.1
  done
  [ -n "$ok" ] || fail "$name: no title screen ($("$tool" pixel 640 752) at the start button)"
  if [ -n "${E2E_SHOT_DIR:-}" ]; then "$tool" grab "$E2E_SHOT_DIR/$name.png"; fi
  "$tool" close "$window"
  local status=0
  wait "$pid" || status=$?
  pid=""
  ((status == 0)) || fail "$name: closing the window ended the app with status $status"
}

# --- the install -------------------------------------------------------------------------------
quietly cmake --install "$build" --prefix "$work/prefix"
share=$work/prefix/share
# Not a hint either: one main category, so the entry shows once in the menu.
hints=$(desktop-file-validate "$share/applications/$id.desktop" 2>&1) ||
  fail "desktop-file-validate failed: $hints"
[ -z "$hints" ] || fail "desktop-file-validate: $hints"
quietly appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
grep -qx 'Categories=Game;KidsGame;' "$share/applications/$id.desktop" ||
  fail "the menu entry's categories"
grep -qx "StartupWMClass=$id" "$share/applications/$id.desktop" ||
  fail "the menu entry does not name the window's class"
[ -s "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
for size in 48 64 128 256; do
  png=$share/icons/hicolor/${size}x$size/apps/$id.png
  [ -f "$png" ] || fail "no ${size} px icon"
  [ "$(png_size "$png")" = "${size}x$size" ] || fail "the $size px icon is $(png_size "$png")"
done

# Moved, as an install made for one place and copied to another; started as the menu starts it.
mv "$work/prefix" "$work/moved"
exec_line=$(sed -n 's/^Exec=//p' "$work/moved/share/applications/$id.desktop")
shows_title installed env PATH="$work/moved/bin:$PATH" $exec_line

# --- the package -------------------------------------------------------------------------------
quietly cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package"
deb=$(ls "$work"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libstdc++6 libc6; do
  [[ ", $depends" == *", $lib "* ]] || fail "the package does not depend on $lib: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = colouring-book ] || fail "package name"
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents"
for path in ./usr/bin/colouring-book ./usr/share/applications/$id.desktop \
  ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/$id.svg \
  ./usr/share/icons/hicolor/256x256/apps/$id.png ./usr/share/colouring-book/layouts/families.json \
  ./usr/share/colouring-book/layouts/16x10/title.json \
  ./usr/share/colouring-book/layouts/wide/page.json \
  ./usr/share/colouring-book/fonts/Andika-Regular.ttf ./usr/share/doc/colouring-book/copyright; do
  grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done
if grep -q CMakeFiles "$work/contents"; then fail "the package holds CMake's own files"; fi
dpkg-deb -x "$deb" "$work/unpacked"
shows_title packaged "$work/unpacked/usr/bin/colouring-book"
echo "install and package passed"
