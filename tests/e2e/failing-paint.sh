#!/usr/bin/env bash
# A paint that always fails shows its error box once, not again after each OK, though closing the
# box uncovers the paint box; a repaint the program asks for shows it once more.
#   failing-paint.sh BIN bare|jwm|openbox    without a window manager, or under the one named
# BIN is e2e_failing_paint (failing_paint.cpp): its paint draws a red line, then fails.
# The Windows program, under a window manager, also keeps that box above its window when the window
# is clicked, and brings it back with the window after a minimise (jwm: its task-bar button;
# openbox: Alt+Tab), taking Enter; its window is its only entry in the task bar.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

BIN=${1:?usage: failing-paint.sh BIN bare|jwm|openbox}
CASE=${2:?usage: failing-paint.sh BIN bare|jwm|openbox}
e2e_begin "failing-paint-$CASE"

# The error box bears the program's title: its file's name up to the first full stop.
BOX_TITLE=$(basename "$BIN")
BOX_TITLE=${BOX_TITLE%%.*}
BOX_X=8 BOX_Y=8 LINE_Y=20
RED=FF0000
MAX_BOXES=20

# The error box: a window bearing the program's title. The Windows program's task-bar button
# window bears it too, but has no size to speak of.
# shellcheck disable=SC2317  # run through poll
_find_box() {
  local window width
  for window in $(xdotool search --onlyvisible --name "^$BOX_TITLE\$" 2>/dev/null); do
    width=$(xdotool getwindowgeometry "$window" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
    if [ "${width:-0}" -gt 8 ]; then
      BOX=$window
      return 0
    fi
  done
  return 1
}

# shellcheck disable=SC2317
_box_shown() { [ "$(map_state "$1")" == IsViewable ]; }

# The window manager's frame around client window $1: its ancestor that is a child of the root.
frame_of() {
  local window=$1 parent root
  root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
  while parent=$(xwininfo -id "$window" -tree 2>/dev/null | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p') &&
    [ -n "$parent" ] && [ "$parent" != "$root" ]; do
    window=$parent
  done
  printf '0x%x\n' "$window"
}

# Whether client window $1 lies above client window $2 on the screen: by the X server's own
# stacking of their frames, which xwininfo lists from the top (jwm's _NET_CLIENT_LIST_STACKING
# runs the other way from the one openbox gives).
above() {
  local top bottom
  top=$(xwininfo -root -children | grep -n "^ *$(frame_of "$1") " | cut -d: -f1)
  bottom=$(xwininfo -root -children | grep -n "^ *$(frame_of "$2") " | cut -d: -f1)
  [ -n "$top" ] && [ -n "$bottom" ] && [ "$top" -lt "$bottom" ]
}

# shellcheck disable=SC2317  # run through poll
_form_is() { [ "$(map_state "$WID")" == "$1" ]; }

# With the error box $BOX open: a click on the window leaves the box above it and taking Enter;
# with the next box open, a minimise and a restore bring both back, the box above and taking Enter.
box_stays_with_its_window() {
  check "the window is the program's only task-bar entry" "$((WID))" "$(task_bar_windows)"
  click 300 280
  sync_program
  _box_shown "$BOX" && above "$BOX" "$WID"
  check "the error box stays above its window when the window is clicked" 0 $?
  key Return
  poll 5 _box_gone "$BOX"
  check "the error box takes Enter after its window was clicked" 0 $?
  click 52 279
  poll 10 _find_box || die "no error box after the program asked for another repaint"
  xdotool windowminimize "$WID"
  poll 10 _form_is IsUnMapped || die "the window was not minimised"
  if [ "$CASE" == jwm ]; then
    xdotool mousemove 100 "$TASKBAR_Y" click 1
  else
    xdotool keydown alt key Tab keyup alt
  fi
  poll 10 _form_is IsViewable || die "the window did not come back"
  poll 10 _box_shown "$BOX"
  check "the error box is back with its window" 0 $?
  above "$BOX" "$WID"
  check "and above it" 0 $?
  key Return
  poll 5 _box_gone "$BOX"
  check "the error box takes Enter after the restore" 0 $?
}

# shellcheck disable=SC2317
_box_gone() { ! xdotool search --onlyvisible --name "^$BOX_TITLE\$" 2>/dev/null | grep -qx "$1"; }

# answer_boxes FIRST: waits up to FIRST seconds for an error box, then answers each with Enter, as
# a user presses OK, until none has opened for 3 s (or MAX_BOXES have); prints how many there were.
answer_boxes() {
  local count=0 wait=$1
  while [ "$count" -lt "$MAX_BOXES" ] && poll "$wait" _find_box; do
    wait=3
    count=$((count + 1))
    # A box that has just appeared may not take the key yet: it is pressed again while the box stays.
    local tries=0
    until _box_gone "$BOX"; do
      tries=$((tries + 1))
      [ "$tries" -le 3 ] || die "the error box $BOX did not close on Enter"
      if [ -n "$WM_PID" ]; then
        timeout 10 xdotool windowactivate --sync "$BOX" >/dev/null 2>&1
      else
        timeout 10 xdotool windowfocus --sync "$BOX" >/dev/null 2>&1
      fi
      key Return
      poll 5 _box_gone "$BOX"
    done
  done
  echo "$count"
}

start_xvfb 1280x1024
case "$CASE" in
  bare) ;;
  jwm) start_wm jwm-tasklist ;;
  openbox) start_wm openbox ;;
  *) die "unknown case '$CASE'" ;;
esac
# The first paint's box opens with the window, which a window manager activates only once the box
# is answered.
answer_boxes 30 >"$E2E_TMP/first-boxes" &
ANSWERING=$!
start_program "$BIN" "Failing Paint"
wait "$ANSWERING"
check "error boxes after the first paint, each answered with OK" 1 "$(cat "$E2E_TMP/first-boxes")"
sync_program
screenshot "failing-paint-$CASE" >/dev/null
check "the paint box shows what the failed paint drew" $RED "$(pixel $((BOX_X + 100)) $((BOX_Y + LINE_Y)))"
check "and the window colour elsewhere" "$FACE_COLOUR" "$(pixel $((BOX_X + 100)) $((BOX_Y + LINE_Y + 40)))"

click 52 279
sync_program
if [ -n "$WM_PID" ] && [ "$REALISATION" == win32 ]; then
  poll 10 _find_box || die "no error box after the program asked for a repaint"
  box_stays_with_its_window
  check "error boxes after that one" 0 "$(answer_boxes 3)"
else
  check "error boxes after the program asked for a repaint" 1 "$(answer_boxes 10)"
fi

close_window
wait_exit 15
check "exit code after closing the window" 0 "$EXIT_CODE"
e2e_end
