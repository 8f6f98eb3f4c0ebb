#!/usr/bin/env bash
# fresh_root's folder and mounts, made and taken down by its self-test (no Debian root, no
# ./test): from temporary folders whose paths the kernel writes otherwise (a space, a symbolic
# link, a doubled slash, a backslash), and when the run is stopped by a signal, SIGKILL among
# them. Afterwards nothing may be mounted in the folder or run inside it, in any namespace, and
# nothing but a killed run's folder may be left, which the next run removes.
# Usage: fresh_root_self_test.sh FRESH_ROOT
set -uo pipefail

fresh_root=$1
points=$(dirname "$fresh_root")/mount_points.py
work=$(mktemp -d)
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# What is mounted in the folder or runs inside it, anywhere, one a line.
inside() {
  python3 "$points" --anywhere "$1" | tr '\0' '\n'
}

cleanup() {
  # Only what this test started can be inside its folder.
  local left
  for left in $(inside "$work" | sed -n 's/^process //p'); do
    kill -KILL "$left" 2>/dev/null
  done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

# The mounts a run makes, tried first: where they cannot be made the test cannot run.
mkdir -p "$work/try/dev" "$work/try/sys"
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null ||
  ! unshare --mount --pid --fork --propagation private sh -c '
      mount -t sysfs sysfs "$1/sys" && mount --bind /dev "$1/dev" &&
      mount -t tmpfs tmpfs "$1/dev/shm"' sh "$work/try" 2>/dev/null; then
  echo "fresh_root self-test skipped: cannot make mount and process namespaces here"
  exit 77
fi
rmdir "$work/try/dev" "$work/try/sys" "$work/try"

# Nothing inside and nothing left: the folder's own listing is empty.
expect_clean() {
  local label=$1 folder=$2
  local left
  left=$(inside "$folder")
  [ -z "$left" ] || fail "$label: still inside $folder: $left"
  left=$(ls -A "$folder")
  [ -z "$left" ] || fail "$label: left in $folder: $left"
}

# TMPDIR as given, and the real folder behind it.
mkdir -p "$work/with space/real" "$work/back\\slash" "$work/real"
ln -s "$work/with space" "$work/link"
folders=(
  "$work/with space/real|$work/with space/real"
  "$work/link/real|$work/with space/real"
  "$work//real/|$work/real"
  "$work/back\\slash|$work/back\\slash"
)
for pair in "${folders[@]}"; do
  given=${pair%|*} real=${pair#*|}
  status=0
  TMPDIR=$given "$fresh_root" --self-test >"$work/out" 2>&1 || status=$?
  [ "$status" -eq 0 ] || fail "TMPDIR=$given: status $status: $(cat "$work/out")"
  expect_clean "TMPDIR=$given" "$real"
done

# Stopped while it runs, as ./test would be, with the namespace's first process ignoring the
# catchable signals. A trapped signal takes everything down at once; SIGKILL leaves the folder
# alone, with nothing in it running or mounted, for the next run to remove.
real="$work/with space/real"
for signal in TERM INT HUP QUIT KILL; do
  # A shell starts a background job with SIGINT and SIGQUIT ignored; a run is started afresh.
  TMPDIR="$work/link/real" env --default-signal "$fresh_root" --self-test --hold \
    >"$work/out" 2>&1 &
  pid=$!
  for _ in $(seq 100); do
    grep -q 'self-test holding' "$work/out" && break
    sleep 0.1
  done
  grep -q 'self-test holding' "$work/out" || fail "SIG$signal: the self-test never held"
  kill -"$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal: status $status"
  # The kernel ends the namespace's processes as the script's end reaches them.
  for _ in $(seq 50); do
    [ -z "$(inside "$real")" ] && break
    sleep 0.1
  done
  left=$(inside "$real")
  [ -z "$left" ] || fail "SIG$signal: still inside $real: $left"
  if [ "$signal" = KILL ]; then
    [ -n "$(ls -A "$real")" ] || fail "SIGKILL: the run's folder is gone, though nothing could remove it"
    TMPDIR=$real "$fresh_root" --self-test >"$work/out" 2>&1 || fail "after SIGKILL: $(cat "$work/out")"
    grep -q 'left by a run that was killed' "$work/out" ||
      fail "after SIGKILL: the old folder is not reported removed: $(cat "$work/out")"
  fi
  expect_clean "SIG$signal" "$real"
done

# A root that another run still owns, or one kept (no owner file), is not the next run's to take.
mkdir -p "$real/fresh-root.kept/root"
"$BASH" -c 'sleep 30' &
owner=$!
mkdir -p "$real/fresh-root.owned/root"
echo "$owner $(sed 's/.*) //' "/proc/$owner/stat" | cut -d' ' -f20)" >"$real/fresh-root.owned/owner"
TMPDIR=$real "$fresh_root" --self-test >"$work/out" 2>&1 || fail "beside others' roots: $(cat "$work/out")"
[ -d "$real/fresh-root.kept/root" ] || fail "a kept root was removed"
[ -d "$real/fresh-root.owned/root" ] || fail "a running run's root was removed"
kill "$owner"
wait "$owner" 2>/dev/null

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "fresh_root self-test passed"
