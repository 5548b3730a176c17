#!/usr/bin/env bash
# A paint that always fails shows its error box once, not again after each OK, though closing the
# box uncovers the paint box; a repaint the program asks for shows it once more.
#   failing-paint.sh BIN bare|jwm|openbox    without a window manager, or under the one named
# BIN is e2e_failing_paint (failing_paint.cpp): its paint draws a red line, then fails.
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
  jwm | openbox) start_wm "$CASE" ;;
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
check "error boxes after the program asked for a repaint" 1 "$(answer_boxes 10)"

close_window
wait_exit 15
check "exit code after closing the window" 0 "$EXIT_CODE"
e2e_end
