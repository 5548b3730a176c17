#!/usr/bin/env bash
# A program started where no display can be opened: one line on stderr that names the displays,
# exit code 1, no abort and no core dump.
#   display.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"

PROGRAM=${1:?usage: display.sh PROGRAM}
e2e_begin "display-$(basename "$PROGRAM")"
NAME=$(basename "$PROGRAM")

# A display number that nothing answers on: a stale DISPLAY.
stale=
for n in 987 986 985 984 983; do
  if ! DISPLAY=:$n timeout 5 xdpyinfo >/dev/null 2>&1; then stale=:$n; break; fi
done
[ -n "$stale" ] || die "every display tried answers"

# start_without_display DESC EXPECTED_LINE ENV...: runs the program with ENV in a folder of its
# own, where a core dump would land, and checks what it says and how it ends.
start_without_display() {
  local desc=$1 expected=$2
  shift 2
  local dir=$E2E_TMP/$desc
  mkdir -p "$dir"
  (cd "$dir" && ulimit -c unlimited &&
    exec timeout 20 env "$@" "$PROGRAM" >"$dir/out" 2>"$dir/err" </dev/null)
  local code=$?
  check "$desc: exit code" 1 "$code"
  check "$desc: what it says" "$expected" "$(cat "$dir/err")"
  check "$desc: nothing on stdout" "" "$(cat "$dir/out")"
  check "$desc: no core dump" "" "$(find "$dir" -name 'core*' -printf '%f ')"
}

start_without_display stale "$NAME: cannot open display '$stale'" DISPLAY="$stale"
start_without_display unset "$NAME: cannot open a display: DISPLAY is not set" -u DISPLAY
start_without_display xcb-list "$NAME: cannot open display '$stale'" \
  DISPLAY="$stale" QT_QPA_PLATFORM="xcb;xcb"
# Where Qt would try Wayland first, both displays are named. The runtime folder holds no socket.
start_without_display wayland-stale \
  "$NAME: cannot open Wayland display 'e2e-gone' nor an X display: DISPLAY is not set" \
  -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=e2e-gone
start_without_display wayland-session-both-stale \
  "$NAME: cannot open Wayland display 'wayland-0' nor display '$stale'" \
  -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland DISPLAY="$stale"

e2e_end
