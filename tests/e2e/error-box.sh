#!/usr/bin/env bash
# A failing press opens the error box as a child of its window: a click on the window leaves the
# box above it, answering; the box offers no minimise and no maximise; the program goes on and
# ends with code 0.
#   error-box.sh BIN openbox   under an X window manager: the box is transient for the window and
#                              the manager offers neither minimise nor maximise for it
#   error-box.sh BIN wayland   under weston (E2E_SESSION=wayland), which draws no title bars: the
#                              box draws its own, with the close box alone
# BIN is e2e_failing_press (failing_press.cpp): its button fails, beside a text box.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

BIN=${1:?usage: error-box.sh BIN openbox|wayland}
CASE=${2:?usage: error-box.sh BIN openbox|wayland}
e2e_begin "error-box-$CASE"

# The error box bears the program's title: its file's name up to the first full stop.
BOX_TITLE=$(basename "$BIN")
BOX_TITLE=${BOX_TITLE%%.*}
# A point of the text box that the box, centred over the window where it may be, leaves uncovered.
FAIL_X=56 FAIL_Y=20 MEMO_X=330 MEMO_Y=190

# --- X11: the box is a window of its own, found by its title.

# shellcheck disable=SC2317  # run by poll
_find_box() {
  BOX=$(xdotool search --onlyvisible --name "^$BOX_TITLE\$" 2>/dev/null | head -n 1)
  [ -n "$BOX" ]
}
# shellcheck disable=SC2317
_box_gone() { ! xdotool search --onlyvisible --name "^$BOX_TITLE\$" 2>/dev/null | grep -qx "$BOX"; }
# The top-level windows from the bottom up, as the window manager stacks them.
_stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, / /g'; }
_topmost() { local all; all=$(_stacking); printf '%d\n' "${all##* }"; }
_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# shellcheck disable=SC2317  # run by poll
_hidden() { ! _viewable "$1"; }

case_openbox() {
  start_xvfb
  start_wm openbox
  start_program "$BIN" "Failing Press"
  click $FAIL_X $FAIL_Y
  poll 10 _find_box || die "no error box within 10 s of the failing press"
  check "the box is transient for its window" "$(printf '0x%x' "$WID")" \
    "$(xprop -id "$BOX" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')"
  # openbox may offer to minimise the box, but then minimises the window it belongs to with it:
  # the window is never left on the screen, blocked, without its box.
  xdotool windowminimize "$BOX" || die "could not ask to minimise the box"
  poll 10 _hidden "$BOX" || die "the box was not minimised"
  poll 5 _hidden "$WID"
  check "minimising the box minimises its window with it" no "$(_viewable "$WID" && echo yes || echo no)"
  xdotool windowactivate "$BOX" >/dev/null 2>&1
  poll 10 _viewable "$BOX" || die "the box did not come back"
  check "the window comes back with its box" yes "$(_viewable "$WID" && echo yes)"

  # The window is clicked, as a user looking for the box does: the box stays on top and takes keys.
  xdotool mousemove --window "$WID" $MEMO_X $MEMO_Y click 1
  sync_program
  check "after a click on its window the box is still on top" "$((BOX))" "$(_topmost)"
  xwd -id "$BOX" -silent | /usr/bin/convert xwd:- "$E2E_ARTIFACTS/error-box-openbox.png"
  timeout 10 xdotool windowactivate --sync "$BOX" >/dev/null 2>&1
  key Return
  poll 5 _box_gone || die "the box did not close on Enter"
  # The program goes on: the next failing press opens the box again.
  key alt+f
  poll 10 _find_box || die "no error box after the second failing press"
  timeout 10 xdotool windowactivate --sync "$BOX" >/dev/null 2>&1
  key Return
  poll 5 _box_gone || die "the second box did not close on Enter"
  close_window
  wait_exit
  check "exit code after closing the window" 0 "$EXIT_CODE"
}

# --- Wayland (weston): the box is found on the compositor's screen, where it differs from the
# screen before the press outside the window.

# Prints the box's place on the screen as "X Y W H": the pixels of the screen that differ from
# BEFORE (raw RGB) outside the window, frame and all.
_box_on_screen() {
  python3 - "$1" "$WL_SCREEN.rgb" "$WL_SCREEN_W" "$WL_FRAME_X" "$WL_FRAME_Y" "$WL_FRAME_W" "$WL_FRAME_H" <<'PY'
import sys
a, b = open(sys.argv[1], 'rb').read(), open(sys.argv[2], 'rb').read()
width, fx, fy, fw, fh = map(int, sys.argv[3:])
xs, ys = [], []
for i in range(0, min(len(a), len(b)), 3):
    if a[i:i + 3] != b[i:i + 3]:
        x, y = (i // 3) % width, (i // 3) // width
        if not (fx <= x < fx + fw and fy <= y < fy + fh):
            xs.append(x)
            ys.append(y)
# More than the pointer's few pixels.
if len(xs) > 2000:
    print(min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)
PY
}
# shellcheck disable=SC2317  # run by poll
_box_shown() {
  _weston_screen || return 1
  read -r BOX_X BOX_Y BOX_W BOX_H <<<"$(_box_on_screen "$E2E_TMP/before.rgb")"
  [ -n "${BOX_H:-}" ]
}
# shellcheck disable=SC2317
_box_closed() { _weston_screen && [ -z "$(_box_on_screen "$E2E_TMP/before.rgb")" ]; }
# The dark marks at the right end of the box's title bar, where its boxes are: how many.
_box_title_marks() {
  python3 - "$WL_SCREEN.rgb" "$WL_SCREEN_W" "$BOX_X" "$BOX_Y" "$BOX_W" "$WL_FRAME_TOP" <<'PY'
import sys
data, width = open(sys.argv[1], 'rb').read(), int(sys.argv[2])
left, top, w, h = map(int, sys.argv[3:7])
def dark(x, y):
    r, g, b = data[(y * width + x) * 3:(y * width + x) * 3 + 3]
    return r == g == b and r < 0xa0
columns = sorted({x for x in range(left + w - 60, left + w - 3) for y in range(top + 5, top + h - 3) if dark(x, y)})
print(sum(1 for i, x in enumerate(columns) if i == 0 or x - columns[i - 1] > 2))
PY
}
_box_area() { /usr/bin/convert "$WL_SCREEN" -crop "${BOX_W}x$BOX_H+$BOX_X+$BOX_Y" +repage "rgb:$1"; }

case_wayland() {
  start_xvfb
  start_program "$BIN" "Failing Press"
  click $MEMO_X $MEMO_Y
  type_text "typed"
  _wayland_pointer_aside
  sync_program
  cp "$WL_SCREEN.rgb" "$E2E_TMP/before.rgb"
  click $FAIL_X $FAIL_Y
  _wayland_pointer_aside
  poll 10 _box_shown || die "no error box on the screen within 10 s of the failing press"
  sync_program
  _box_shown || die "the error box left the screen"
  _e2e_log "error box at $BOX_X,$BOX_Y, ${BOX_W}x$BOX_H"
  _box_area "$E2E_TMP/box.rgb"
  # Its own title bar, as the window's: the close box alone, no minimise, no maximise. (The
  # title-bar reader looks at the window's place: it is pointed at the box's.)
  check "the box's title bar offers the close box alone" 1 "$(_box_title_marks)"

  # The window is clicked, as a user looking for the box does: the box stays over it, as it was.
  click $MEMO_X $MEMO_Y
  _wayland_pointer_aside
  sync_program
  cp "$WL_SCREEN" "$E2E_ARTIFACTS/wayland-error-box-weston.png"
  _box_area "$E2E_TMP/box-after.rgb"
  check "after a click on its window the box is still above it, unchanged" same \
    "$(cmp -s "$E2E_TMP/box.rgb" "$E2E_TMP/box-after.rgb" && echo same)"
  # It has the keys: Enter answers it, and the program goes on.
  key Return
  poll 10 _box_closed || die "the box did not close on Enter"
  key alt+f
  poll 10 _box_shown || die "no error box after the second failing press"
  key Return
  poll 10 _box_closed || die "the second box did not close on Enter"
  _locate_wayland_window || die "the window left the screen"
  close_window
  wait_exit
  check "exit code after closing the window" 0 "$EXIT_CODE"
}

case "$CASE" in
  openbox) case_openbox ;;
  wayland) case_wayland ;;
  *) die "unknown case '$CASE'" ;;
esac
e2e_end
