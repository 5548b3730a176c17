# shellcheck shell=bash
# Functions for end-to-end tests that drive a program's real window in a private X server.
# Source it from a bash test script, then:
#
#   e2e_begin NAME              temp folder, artifacts folder, clean-up on every exit; call first
#   start_xvfb [WxH] [DPI]      own Xvfb on a free display (default 1280x1024, 96 dpi); exports DISPLAY;
#                               with E2E_SESSION=wayland also weston in it (see below)
#   set_desktop_dpi DPI         the desktop's font resolution (the X resource Xft.dpi), as a desktop
#                               sets it for a dense screen; Qt programs started later scale by DPI/96
#   start_wm [jwm|jwm-tasklist|openbox]   a window manager (default jwm) on that display, Alt+F4
#                               bound to close; jwm-tasklist adds a task bar along the bottom, one
#                               button per listed window from the left, TASKBAR_Y its middle
#   start_accessibility_bus     a private session bus with the assistive tools' bus on it, for
#                               programs started after it; Qt then always reports to it
#   start_program BIN TITLE [ARG...]   start BIN, wait for its visible window titled exactly
#                               TITLE and give it the focus; sets PROGRAM_PID and WID, and
#                               REALISATION (qt, or win32 for a BIN ending in .exe, which runs
#                               under Wine), FACE_COLOUR SHADOW_COLOUR HIGHLIGHT_COLOUR (RRGGBB:
#                               the button face, shadow and highlight the realisation draws with);
#                               the program runs under `env "${PROGRAM_ENV[@]}"` (say PROGRAM_ENV=(LANG=C))
#   sync_program                return once the program has handled all input sent so far and
#                               painted what it changed (call before reading the screen)
#   click X Y                   left click at window coordinates
#   key KEYS...                 xdotool key names to the focused window ("space", "alt+s", "Tab");
#                               our buttons act on their Alt+letter at once, once per press
#   type_text TEXT              type TEXT into the focused control
#   set_clipboard TEXT          put TEXT (exactly, line ends and all) on the clipboard, served until
#                               the next copy or set_clipboard
#   read_memo X Y               click into the text box at X,Y, select all and copy it; prints the
#                               text exactly (redirect to a file: $(...) drops final line breaks);
#                               fails when nothing was copied (an empty box copies nothing)
#   screenshot NAME             saves the window as $E2E_ARTIFACTS/NAME.png (wayland-NAME.png under
#                               Wayland) and prints the path;
#                               sets SHOT to the test's own copy, which pixel reads
#   pixel X Y [PNG]             prints the pixel's colour as RRGGBB (default: the last SHOT)
#   colours_in X Y W H [PNG]    prints the distinct colours of a rectangle, one RRGGBB per line
#   window_geometry             sets WIN_X WIN_Y (on the screen) WIN_W WIN_H (client size), and
#                               XWIN_W XWIN_H (the X window's size)
#   frame_extents               sets FRAME_LEFT FRAME_RIGHT FRAME_TOP FRAME_BOTTOM: the frame
#                               around the client area: for Qt the window manager's (all 0 without
#                               one), for a Windows program the one Windows draws
#   screen_size                 sets SCREEN_W SCREEN_H
#   check_window_geometry W H [SLACK]   checks the client size WxH, fixed by the size hints, and
#                               the whole window, frame and all, centred on the screen up to SLACK
#                               pixels (default 1; a scaled window is placed in larger steps);
#                               under Wayland the client size and a title bar with a close box alone
#   close_window                ask the window to close, as a window manager's close box does
#   close_box                   click the close box of Wine's own caption where Wine draws the
#                               frame itself (no window manager); elsewhere close_window
#   task_bar_windows            print the windows a task bar gives buttons to, one decimal id a line:
#                               the window manager's clients not marked to skip it
#   map_state WINDOW            print the X window's map state (IsViewable, IsUnMapped, ...)
#   maximise_window             ask the window manager to maximise the window (wmctrl) and return
#                               once it has dealt with it; under Wayland click the title bar's
#                               maximise box if it has one, double-click the bar, then press
#                               weston's own maximise keys (Super+Shift+M)
#   check_maximise_kept W H     (Wayland) maximise the window by weston's keys three times, then
#                               make it full-screen, while the focused control repaints (say a
#                               caret blinks): the program lives through each, and the client size
#                               is WxH after them
#   move_window_by_title_bar DX DY   (Wayland) drag the window's title bar by DX,DY
#   right_click_title_bar       (Wayland) right-click the window's title bar
#   wait_exit [SECONDS]         wait for the program to end; sets EXIT_CODE
#   check DESC EXPECTED ACTUAL  compare and report; a failure is counted and the test goes on
#   check_file DESC EXPECTED_FILE ACTUAL_FILE   the same for whole files, with a diff
#   die MESSAGE                 report and stop the test at once
#   e2e_end                     print the summary and exit 0 only when every check passed
#
# Window coordinates are the client area's, and so are the pixels read: under Wine without a window
# manager the X window is the whole Win32 window, Wine's own caption and frame included, and the
# client area lies inside it at CLIENT_DX, CLIENT_DY (both 0 elsewhere). Screenshots saved as
# artifacts show the whole X window.
#
# With E2E_SESSION=wayland the same functions drive a Wayland session: weston runs inside the
# Xvfb with its X11 backend, and the program sees only WAYLAND_DISPLAY (no DISPLAY, no
# QT_QPA_PLATFORM: it picks Wayland itself). Keys and clicks go to weston's X window, which hands
# them on; the window is found on weston's screen by its face colour and the frame around it
# (weston draws none: the window draws its own, as Qt would); the clipboard is weston's,
# read with wl-paste; the close box is the title bar's. The compositor
# places the window itself, so only its size is checked; a program that prints anything fails.
# weston runs under `env "${WESTON_ENV[@]}"` (set before start_xvfb; WAYLAND_DEBUG=server puts
# what its clients ask of it into $E2E_TMP/weston.log).
#
# Environment: E2E_SESSION (x11, the default, or wayland), E2E_XCLIENT (path of the e2e_xclient helper, required), E2E_ARTIFACTS (where
# screenshots go; default ./artifacts/e2e), E2E_DEADLINE (seconds before the whole test is
# stopped; default 150), E2E_KEY_DELAY (milliseconds between keys; default 30), E2E_KEY_REPEAT
# (on: a held key repeats, as a user's does; default off, so that a key whose release comes late
# on a busy machine never repeats into a second Tab or press). For a .exe:
# E2E_WINE_PREFIX (the build's Wine prefix, copied for each test; made if missing) and
# E2E_WININFO (the e2e_wininfo.exe helper), both required.
# Everything started here is stopped again by its process id on any exit, also on a signal; a
# Wine program's private prefix has its wineserver ended, which ends all that runs in it.

E2E_FAILURES=0
E2E_CHECKS=0
PROGRAM_PID=
WID=
XVFB_PID=
WM_PID=
TASKBAR_Y=
CLIPBOARD_PID=
WATCHDOG_PID=
SESSION_BUS_PID=
A11Y_LAUNCHER_PID=
REALISATION=
CLIENT_DX=0
CLIENT_DY=0
WINE_PREFIX_COPY=
PROGRAM_ENV=()
WESTON_ENV=()
WESTON_PID=
SWAY_PID=
WESTON_WID=
WAYLAND_NAME=
_E2E_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

_e2e_log() { printf '[e2e %s] %s\n' "${E2E_NAME:-?}" "$*" >&2; }

die() {
  _e2e_log "FATAL: $*"
  E2E_FAILURES=$((E2E_FAILURES + 1))
  exit 1
}

check() {
  local desc=$1 expected=$2 actual=$3
  E2E_CHECKS=$((E2E_CHECKS + 1))
  if [ "$expected" == "$actual" ]; then
    _e2e_log "ok: $desc"
  else
    E2E_FAILURES=$((E2E_FAILURES + 1))
    _e2e_log "FAIL: $desc: expected '$expected', got '$actual'"
  fi
}

check_file() {
  local desc=$1 expected=$2 actual=$3
  E2E_CHECKS=$((E2E_CHECKS + 1))
  if cmp -s "$expected" "$actual"; then
    _e2e_log "ok: $desc"
  else
    E2E_FAILURES=$((E2E_FAILURES + 1))
    _e2e_log "FAIL: $desc (diff expected actual; \$ marks line ends):"
    diff -u --label expected --label actual <(cat -A "$expected") <(cat -A "$actual") | sed 's/^/    /' >&2
  fi
}

# poll SECONDS CMD...: run CMD until it succeeds; fails when SECONDS have passed.
poll() {
  local seconds=$1
  shift
  local deadline=$((${EPOCHREALTIME//[!0-9]/} + seconds * 1000000))
  until "$@"; do
    [ "${EPOCHREALTIME//[!0-9]/}" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

_alive() { [ -n "$1" ] && [ -e "/proc/$1" ] && [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" != Z ]; }

_stop() {
  local pid=$1
  _alive "$pid" || return 0
  kill -TERM "$pid" 2>/dev/null
  poll 3 eval "! _alive $pid" || kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

_e2e_cleanup() {
  local status=$?
  trap - EXIT
  if [ -n "$PROGRAM_PID" ] && _alive "$PROGRAM_PID"; then
    _e2e_log "stopping the program (pid $PROGRAM_PID)"
  fi
  _stop "$PROGRAM_PID"
  _stop_wine
  _stop "$CLIPBOARD_PID"
  _stop "$WM_PID"
  _stop "$WESTON_PID"
  _stop "$SWAY_PID"
  _stop "$A11Y_LAUNCHER_PID"
  _stop "$SESSION_BUS_PID"
  _stop "$XVFB_PID"
  if [ -n "$WATCHDOG_PID" ]; then kill -TERM "$WATCHDOG_PID" 2>/dev/null; wait "$WATCHDOG_PID" 2>/dev/null; fi
  if [ "$status" -ne 0 ] || [ "$E2E_FAILURES" -ne 0 ]; then
    local log
    for log in "$E2E_TMP"/*.log; do
      [ -s "$log" ] || continue
      _e2e_log "--- $(basename "$log") ---"
      grep -v "^_XSERVTrans" "$log" | tail -n 40 >&2
    done
    [ "$status" -ne 0 ] || status=1
  fi
  [ -n "${E2E_TMP:-}" ] && rm -rf "$E2E_TMP"
  exit "$status"
}

e2e_begin() {
  E2E_NAME=$1
  [ -n "${E2E_XCLIENT:-}" ] && [ -x "$E2E_XCLIENT" ] || { _e2e_log "FATAL: E2E_XCLIENT must name the e2e_xclient helper"; exit 1; }
  E2E_ARTIFACTS=${E2E_ARTIFACTS:-$PWD/artifacts/e2e}
  mkdir -p "$E2E_ARTIFACTS"
  E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/e2e-$E2E_NAME.XXXXXX")
  trap _e2e_cleanup EXIT
  trap '_e2e_log "interrupted"; exit 130' INT
  trap '_e2e_log "stopped (deadline of ${E2E_DEADLINE:-150} s, or a signal)"; exit 124' TERM

  # A test that hangs stops itself and cleans up, before the test runner's own timeout kills it.
  local self=$$
  (
    trap 'kill "$sleeper" 2>/dev/null; exit 0' TERM
    sleep "${E2E_DEADLINE:-150}" &
    sleeper=$!
    wait "$sleeper" && kill -TERM "$self"
  ) >/dev/null 2>&1 &
  WATCHDOG_PID=$!

  # The programs see a plain desktop: no inherited style, theme or scaling.
  mkdir -m 700 "$E2E_TMP/xdg"
  export XDG_RUNTIME_DIR=$E2E_TMP/xdg QT_QPA_PLATFORM=xcb
  unset QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
    QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI XAUTHORITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON AT_SPI_BUS_ADDRESS
}

start_xvfb() {
  local size=${1:-1280x1024} dpi=${2:-96}
  # Only the abstract socket: a socket file could be unlinked by another server that is shutting
  # down on the same display number, while an abstract name is released only when its owner ends.
  # No reset when the last client leaves: a client connecting during a reset is refused.
  local repeat=-r
  [ "${E2E_KEY_REPEAT:-off}" == on ] && repeat=r
  Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi "$dpi" -nolisten tcp -nolisten unix -noreset "$repeat" \
    3>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
  XVFB_PID=$!
  poll 30 grep -q '^[0-9]' "$E2E_TMP/display" || die "Xvfb did not start within 30 s"
  DISPLAY=":$(head -n 1 "$E2E_TMP/display")"
  export DISPLAY
  # The number comes before the server is ready: a program connecting at once is sometimes refused.
  poll 30 eval 'xdpyinfo >/dev/null 2>&1' || die "Xvfb on $DISPLAY accepts no client within 30 s"
  _e2e_log "Xvfb on $DISPLAY (pid $XVFB_PID)"
  ! _wayland || _start_weston
}

_wayland() { [ "${E2E_SESSION:-x11}" == wayland ]; }

# Qt's own frame around the client area on Wayland (its decoration plugin, on Qt 6.4 and 6.8).
WL_FRAME_SIDE=3 WL_FRAME_TOP=30

_weston_ready() {
  WESTON_WID=$(xwininfo -root -tree 2>/dev/null | awk '/"Weston Compositor/ {print $1; exit}')
  [ -n "$WESTON_WID" ] && [ -S "$XDG_RUNTIME_DIR/$WAYLAND_NAME" ]
}

_weston_shell_ready() {
  _weston_screen && [ "$(od -A n -t x1 -j $(((WL_SCREEN_W - 1) * 3)) -N 3 "$WL_SCREEN.rgb" | tr -d ' \n')" == 305070 ]
}

_start_weston() {
  # Its own configuration: a plain background of one colour, no panel, no animations, no
  # on-screen keyboard, no screen lock.
  cat >"$E2E_TMP/weston.ini" <<'EOF'
[core]
idle-time=0

[shell]
panel-position=none
background-color=0xff305070
locking=false
animation=none
startup-animation=none
close-animation=none
focus-animation=none

[input-method]
path=
EOF
  # A rate of 0 tells clients not to repeat keys at all; weston's own default is 40 a second.
  [ "${E2E_KEY_REPEAT:-off}" == on ] || printf '\n[keyboard]\nrepeat-rate=0\n' >>"$E2E_TMP/weston.ini"
  WAYLAND_NAME=e2e-wayland
  env "${WESTON_ENV[@]}" weston --config="$E2E_TMP/weston.ini" --backend=x11-backend.so --socket="$WAYLAND_NAME" \
    --width=1024 --height=768 >"$E2E_TMP/weston.log" 2>&1 &
  WESTON_PID=$!
  poll 30 _weston_ready || die "weston did not start within 30 s"
  # Its shell is a client of its own: a window shown before the shell is up is not managed. The
  # pointer is drawn into the screen, where it starts is no test of the background.
  poll 30 _weston_shell_ready || die "weston's shell did not draw the background within 30 s"
  timeout 10 xdotool windowfocus --sync "$WESTON_WID" || die "could not focus weston's window"
  # weston follows the pointer from the moment it enters its window: one that was there already
  # when the window appeared may never count.
  xdotool mousemove 1279 1023 sleep 0.1 mousemove --window "$WESTON_WID" 1023 767 sleep 0.1
  _e2e_log "weston on $WAYLAND_NAME in window $WESTON_WID (pid $WESTON_PID)"
}

# Runs a Wayland client of the test's session: no X display, no chosen Qt platform.
_wayland_client() { env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$WAYLAND_NAME" "$@"; }

# weston's whole screen, as WL_SCREEN (a PNG), its raw RGB bytes and its width.
_weston_screen() {
  WL_SCREEN=$E2E_TMP/weston-screen.png
  # One convert for all three: each start of it costs more than the conversion.
  WL_SCREEN_W=$(xwd -id "$WESTON_WID" -silent |
    /usr/bin/convert xwd:- -write "$WL_SCREEN" -depth 8 -write "rgb:$WL_SCREEN.rgb" -format '%w' info:) &&
    [ -n "$WL_SCREEN_W" ]
}

# Sets WIN_X WIN_Y WIN_W WIN_H (the client area on weston's screen) and WL_FRAME_X WL_FRAME_Y
# WL_FRAME_W WL_FRAME_H (with the frame) from the face colour of the client area and the frame
# around it.
_locate_wayland_window() {
  _weston_screen || return 1
  local box
  box=$(python3 - "$WL_SCREEN.rgb" "$WL_SCREEN_W" "$FACE_COLOUR" <<'EOF'
import sys
data, width, face = open(sys.argv[1], 'rb').read(), int(sys.argv[2]), bytes.fromhex(sys.argv[3])
stride = width * 3
# The first or last place of NEEDLE in LINE that starts a pixel (bytes.find works in C: a
# screen has a million pixels).
def first(line, needle):
    at = line.find(needle)
    while at > 0 and at % 3:
        at = line.find(needle, at + 1)
    return at
def last(line, needle):
    at = line.rfind(needle)
    while at > 0 and at % 3:
        at = line.rfind(needle, 0, at + len(needle) - 1)
    return at
# Rows with a long run of the face colour belong to the window, not to the pointer.
hit, xs = [], []
for y in range(len(data) // stride):
    line = data[y * stride:(y + 1) * stride]
    if first(line, face * 40) >= 0:
        hit.append(y)
        xs += [first(line, face) // 3, last(line, face) // 3]
if hit:
    left, right, top, bottom = min(xs), max(xs), hit[0], hit[-1]
    # A frame the window draws itself may have a shaded header and an edge: it reaches out to the
    # background (the top-left corner's colour; the pointer is put aside at the other end).
    height = len(data) // stride
    def pixel(x, y):
        return data[y * stride + x * 3:y * stride + x * 3 + 3]
    background, mid_x, mid_y = pixel(0, 0), (left + right) // 2, (top + bottom) // 2
    def out(x, y, dx, dy, most):
        for _ in range(most):
            if not (0 <= x + dx < width and 0 <= y + dy < height) or pixel(x + dx, y + dy) == background:
                break
            x, y = x + dx, y + dy
        return x if dx else y
    left, right = out(left, mid_y, -1, 0, 8), out(right, mid_y, 1, 0, 8)
    top, bottom = out(mid_x, top, 0, -1, 40), out(mid_x, bottom, 0, 1, 8)
    print(left, top, right - left + 1, bottom - top + 1)
EOF
  )
  [ -n "$box" ] || return 1
  read -r WL_FRAME_X WL_FRAME_Y WL_FRAME_W WL_FRAME_H <<<"$box"
  WIN_X=$((WL_FRAME_X + WL_FRAME_SIDE)) WIN_Y=$((WL_FRAME_Y + WL_FRAME_TOP))
  WIN_W=$((WL_FRAME_W - 2 * WL_FRAME_SIDE)) WIN_H=$((WL_FRAME_H - WL_FRAME_TOP - WL_FRAME_SIDE))
}

_wayland_window_shown() {
  _alive "$PROGRAM_PID" || die "the program ended before showing its window"
  _locate_wayland_window && [ "$WIN_W" -gt 0 ] && [ "$WIN_H" -gt 0 ]
}

_start_wayland_program() {
  # env becomes the program: its id and exit code are the program's.
  env -u DISPLAY -u QT_QPA_PLATFORM "${PROGRAM_ENV[@]}" WAYLAND_DISPLAY="$WAYLAND_NAME" "$@" \
    >"$E2E_TMP/program.log" 2>&1 </dev/null &
  PROGRAM_PID=$!
  poll 30 _wayland_window_shown || die "no window on weston's screen within 30 s"
  sync_program
  _locate_wayland_window || die "the window left weston's screen"
  # weston gives a new window the keyboard. (A click on the title bar would start a move.)
  _wayland_pointer_aside
  sync_program
  _e2e_log "window at $WIN_X,$WIN_Y, ${WIN_W}x$WIN_H on weston's screen (pid $PROGRAM_PID)"
}

# Whether two reads of the screen differ at most in a text box's blinking caret: a line one or two
# pixels wide and no higher than a line of text.
_only_caret_differs() {
  python3 - "$1" "$2" "$WL_SCREEN_W" <<'EOF'
import sys
a, b, width = open(sys.argv[1], 'rb').read(), open(sys.argv[2], 'rb').read(), int(sys.argv[3])
if len(a) != len(b):
    sys.exit(1)
# Rows are compared whole (in C), pixels only in the rows that differ.
stride = width * 3
ys = [y for y in range(len(a) // stride) if a[y * stride:(y + 1) * stride] != b[y * stride:(y + 1) * stride]]
if not ys or max(ys) - min(ys) >= 20:
    sys.exit(1)
xs = {i // 3 % width for y in ys for i in range(y * stride, (y + 1) * stride, 3) if a[i:i + 3] != b[i:i + 3]}
sys.exit(0 if max(xs) - min(xs) < 2 else 1)
EOF
}

# There is no ping to send a Wayland client: the screen is read until it stays the same, but for
# the caret, which blinks on its own.
_sync_wayland() {
  local before=$E2E_TMP/sync-before.rgb deadline=$((${EPOCHREALTIME//[!0-9]/} + 15000000))
  _weston_screen || die "could not read weston's screen"
  mv -f "$WL_SCREEN.rgb" "$before"
  while :; do
    sleep 0.1
    _weston_screen || die "could not read weston's screen"
    cmp -s "$before" "$WL_SCREEN.rgb" && return 0
    _only_caret_differs "$before" "$WL_SCREEN.rgb" && return 0
    [ "${EPOCHREALTIME//[!0-9]/}" -lt "$deadline" ] || die "the screen did not settle within 15 s"
    mv -f "$WL_SCREEN.rgb" "$before"
  done
}

# Prints the middle of each box in the window's title bar, as "X Y" on weston's screen, one a
# line: the dark marks at its right end, from the right (the close box first).
_wayland_title_boxes() {
  _weston_screen || die "could not read weston's screen"
  python3 - "$WL_SCREEN.rgb" "$WL_SCREEN_W" "$WL_FRAME_X" "$WL_FRAME_Y" "$WL_FRAME_W" \
    "$WL_FRAME_TOP" <<'EOF'
import sys
data, width = open(sys.argv[1], 'rb').read(), int(sys.argv[2])
left, top, w, h = map(int, sys.argv[3:7])
# Grey and dark, inside the frame's border and rounded corners: not the background behind them.
# An inactive window's boxes are lighter, but darker than a box under the pointer or pressed.
def dark(x, y):
    r, g, b = data[(y * width + x) * 3:(y * width + x) * 3 + 3]
    return r == g == b and r < 0xa0
dark = [(x, y) for x in range(left + w - 90, left + w - 3) for y in range(top + 5, top + h - 3) if dark(x, y)]
# A mark is a run of columns with dark pixels; the marks stand a few columns apart.
columns, marks = sorted({x for x, _ in dark}, reverse=True), []
for x in columns:
    if marks and marks[-1][-1] - x <= 2:
        marks[-1].append(x)
    else:
        marks.append([x])
for mark in marks:
    glyph = [(x, y) for x, y in dark if x in mark]
    print(sum(x for x, _ in glyph) // len(glyph), sum(y for _, y in glyph) // len(glyph))
EOF
}

# The middle of the title bar's box N (0 the close box), as _wayland_title_boxes prints it.
_wayland_title_box() { _wayland_title_boxes | sed -n "$(($1 + 1))p"; }

# Qt's frame acts on a release over the box it was pressed on: the pointer comes to rest first.
_wayland_press_title_box() {
  xdotool mousemove --window "$WESTON_WID" $((${1% *} - 6)) "${1#* }" sleep 0.2
  _wayland_click "${1% *}" "${1#* }"
}

# Sets at to the close box's middle, if the title bar shows one.
# shellcheck disable=SC2317  # run by poll
_wayland_close_box_shown() { at=$(_wayland_title_box 0) && [ -n "$at" ]; }

_wayland_close_box() {
  local at
  # weston's screen may be read between two of its frames.
  poll 5 _wayland_close_box_shown || die "found no close box in the window's title bar"
  # Now and then, with many tests at once, weston loses the click: it is given again.
  local try
  for try in 1 2 3; do
    _wayland_press_title_box "$at"
    poll 3 eval "! _alive $PROGRAM_PID" && return 0
    _e2e_log "the click on the close box at $at had no effect (try $try)"
  done
}

# Sets at to a point of the title bar between its left end and the caption, as "X Y".
_wayland_title_bar_point() { at="$((WL_FRAME_X + WL_FRAME_W / 5)) $((WL_FRAME_Y + WL_FRAME_TOP / 2))"; }

move_window_by_title_bar() {
  local at
  _wayland_title_bar_point
  local x=${at% *} y=${at#* }
  # In steps, as a hand moves: the compositor follows the pointer from the press on.
  xdotool mousemove --window "$WESTON_WID" "$x" "$y" sleep 0.2 mousedown 1 sleep 0.1 \
    mousemove --window "$WESTON_WID" $((x + $1 / 2)) $((y + $2 / 2)) sleep 0.1 \
    mousemove --window "$WESTON_WID" $((x + $1)) $((y + $2)) sleep 0.1 mouseup 1
  _wayland_pointer_aside
}

right_click_title_bar() {
  local at
  _wayland_title_bar_point
  xdotool mousemove --window "$WESTON_WID" "${at% *}" "${at#* }" sleep 0.1 mousedown 3 sleep 0.05 mouseup 3
  _wayland_pointer_aside
}

# weston may lose a press that comes with the pointer's first motion into a surface.
_wayland_click() {
  xdotool mousemove --window "$WESTON_WID" "$1" "$2" sleep 0.1 mousedown 1 sleep 0.05 mouseup 1
}

# weston draws the pointer into its screen: it is moved off the window before the screen is read.
_wayland_pointer_aside() { xdotool mousemove --window "$WESTON_WID" 1023 767; }

set_desktop_dpi() {
  xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s' "$1")" ||
    die "could not set the desktop's dpi to $1"
}

start_wm() {
  local wm=${1:-jwm}
  case "$wm" in
    jwm | jwm-tasklist)
      local tray=
      [ "$wm" == jwm-tasklist ] &&
        tray='<Tray x="0" y="-1" height="32" autohide="off"><TaskList maxwidth="200"/></Tray>'
      cat >"$E2E_TMP/jwmrc" <<EOF
<?xml version="1.0"?>
<JWM>
  <FocusModel>click</FocusModel>
  <Key mask="A" key="F4">close</Key>
  $tray
</JWM>
EOF
      jwm -f "$E2E_TMP/jwmrc" >"$E2E_TMP/wm.log" 2>&1 &
      ;;
    openbox)
      # Its own configuration, so that the machine's does not change the frame or the keys.
      cat >"$E2E_TMP/openbox.xml" <<'EOF'
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew></focus>
  <desktops><number>1</number></desktops>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
    <keybind key="A-Tab"><action name="NextWindow"/></keybind>
  </keyboard>
</openbox_config>
EOF
      openbox --sm-disable --config-file "$E2E_TMP/openbox.xml" >"$E2E_TMP/wm.log" 2>&1 &
      ;;
    *) die "unknown window manager '$wm'" ;;
  esac
  WM_PID=$!
  screen_size
  # shellcheck disable=SC2034  # read by the scripts that source this
  TASKBAR_Y=$((SCREEN_H - 16))
  # shellcheck disable=SC2317  # run by poll
  _wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  poll 30 _wm_ready || die "the window manager did not start within 30 s"
  _e2e_log "window manager $wm (pid $WM_PID)"
}

# Asked without starting it: a call to the bus itself would have the session bus start a second one.
_a11y_bus_answers() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

start_accessibility_bus() {
  # The bus's socket goes to the test's own runtime folder, as does the assistive tools' one.
  dbus-daemon --session --nofork --nosyslog --address="unix:path=$XDG_RUNTIME_DIR/bus" --print-address=3 \
    3>"$E2E_TMP/bus-address" >"$E2E_TMP/session-bus.log" 2>&1 &
  SESSION_BUS_PID=$!
  poll 30 grep -q . "$E2E_TMP/bus-address" || die "the session bus did not start within 30 s"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_TMP/bus-address")
  export DBUS_SESSION_BUS_ADDRESS
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/a11y-bus.log" 2>&1 &
  A11Y_LAUNCHER_PID=$!
  poll 30 _a11y_bus_answers || die "the accessibility bus did not start within 30 s"
  # Qt reports only when a tool asks for it, or when told to always.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  _e2e_log "accessibility bus on $DBUS_SESSION_BUS_ADDRESS (pids $SESSION_BUS_PID, $A11Y_LAUNCHER_PID)"
}

_find_window() {
  if ! _alive "$PROGRAM_PID"; then
    _alive "$XVFB_PID" || die "the program ended before showing its window, and Xvfb has gone too"
    die "the program ended before showing its window"
  fi
  WID=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [ -n "$WID" ]
}

_is_windows_program() { [[ $1 == *.exe ]]; }

# A copy of the build's prefix for this test alone: programs of one prefix share a wineserver and
# its desktop window, which lives on the display of whichever program came first.
_start_wine_program() {
  [ -n "${E2E_WINE_PREFIX:-}" ] || die "E2E_WINE_PREFIX must name the Wine prefix to copy for $1"
  [ -n "${E2E_WININFO:-}" ] && [ -f "$E2E_WININFO" ] || die "E2E_WININFO must name the e2e_wininfo.exe helper"
  "$_E2E_LIB_DIR/../../cmake/wine-run" "$E2E_WINE_PREFIX" --prepare ||
    die "could not make the prefix $E2E_WINE_PREFIX"
  # A program started after another in the same test shares its prefix.
  if [ -z "$WINE_PREFIX_COPY" ]; then
    WINE_PREFIX_COPY=$E2E_TMP/wine-prefix
    cp -a "$(realpath "$E2E_WINE_PREFIX")" "$WINE_PREFIX_COPY" ||
      die "could not copy the prefix $E2E_WINE_PREFIX"
    # Without a window manager, Wine manages its windows itself: no wait for one on closing.
    [ -n "$WM_PID" ] ||
      printf '\n[Software\\\\Wine\\\\X11 Driver]\n"Managed"="N"\n' >>"$WINE_PREFIX_COPY/user.reg"
  fi
  export WINEPREFIX=$WINE_PREFIX_COPY WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  # wine64 becomes the program's process: its id and exit code are the program's.
  env "${PROGRAM_ENV[@]}" /usr/lib/wine/wine64 "$@" >"$E2E_TMP/program.log" 2>&1 </dev/null &
  PROGRAM_PID=$!
}

_stop_wine() {
  [ -n "$WINE_PREFIX_COPY" ] || return 0
  WINEPREFIX=$WINE_PREFIX_COPY /usr/lib/wine/wineserver -k 2>/dev/null
  WINEPREFIX=$WINE_PREFIX_COPY timeout 10 /usr/lib/wine/wineserver -w 2>/dev/null
  WINE_PREFIX_COPY=
}

# e2e_wininfo.exe in the program's prefix; its lines end as Windows' do.
_wininfo() {
  /usr/lib/wine/wine64 "$E2E_WININFO" "$@" 2>>"$E2E_TMP/wininfo.log" </dev/null | tr -d '\r'
  return "${PIPESTATUS[0]}"
}

# What e2e_wininfo.exe tells from inside Wine: where the client area lies in the window, and the
# system's button colours, which the Win32 realisation draws with.
_read_wine_window() {
  local info client colours
  info=$(_wininfo "$1") || die "e2e_wininfo found no window titled '$1'"
  client=$(sed -n 's/^client //p' <<<"$info")
  colours=$(sed -n 's/^colours //p' <<<"$info")
  read -r WINE_CLOSE_X WINE_CLOSE_Y <<<"$(sed -n 's/^close //p' <<<"$info")"
  read -r WINE_CLIENT_DX WINE_CLIENT_DY WINE_CLIENT_W WINE_CLIENT_H <<<"$client"
  read -r WINE_WINDOW_W WINE_WINDOW_H <<<"$(sed -n 's/^window //p' <<<"$info")"
  read -r FACE_COLOUR SHADOW_COLOUR HIGHLIGHT_COLOUR <<<"$colours"
  [ -n "$WINE_CLIENT_H" ] && [ -n "$WINE_WINDOW_H" ] && [ -n "$HIGHLIGHT_COLOUR" ] ||
    die "e2e_wininfo told nothing usable: $info"
}

start_program() {
  local bin=$1 title=$2
  if _is_windows_program "$bin"; then
    REALISATION=win32
    _start_wine_program "$bin" "${@:3}"
  else
    REALISATION=qt
    # Qt's default palette, which the test keeps by unsetting every theme and style.
    # shellcheck disable=SC2034  # read by the scripts that source this
    FACE_COLOUR=EFEFEF SHADOW_COLOUR=9F9F9F HIGHLIGHT_COLOUR=FFFFFF
    if _wayland; then
      _start_wayland_program "$bin" "${@:3}"
      return
    fi
    env "${PROGRAM_ENV[@]}" "$bin" "${@:3}" >"$E2E_TMP/program.log" 2>&1 </dev/null &
    PROGRAM_PID=$!
  fi
  local pattern
  pattern="^$(printf '%s' "$title" | sed 's/[][\.*^$+?(){}|]/\\&/g')\$"
  poll 30 _find_window "$pattern" || die "no visible window titled '$title' within 30 s"
  if [ "$REALISATION" == win32 ]; then
    _read_wine_window "$title"
    # An X window larger than the client area is the whole Win32 window, Wine's frame and all.
    _x_window_size
    if [ "$XWIN_W" != "$WINE_CLIENT_W" ] || [ "$XWIN_H" != "$WINE_CLIENT_H" ]; then
      CLIENT_DX=$WINE_CLIENT_DX CLIENT_DY=$WINE_CLIENT_DY
    fi
  fi
  if [ -n "$WM_PID" ]; then
    timeout 10 xdotool windowactivate --sync "$WID" || die "could not activate window $WID"
  else
    timeout 10 xdotool windowfocus --sync "$WID" || die "could not focus window $WID"
  fi
  sync_program
  _e2e_log "window '$title' is $WID (pid $PROGRAM_PID)"
}

# Wine answers the ping as Qt does: its thread reads X events only once it has emptied its message
# queue, painted and flushed the window to the X server.
sync_program() {
  ! _wayland || { _sync_wayland; return; }
  "$E2E_XCLIENT" ping "$WID" 15000 || die "the program did not answer within 15 s"
}

click() {
  if _wayland; then
    _wayland_click $(($1 + WIN_X)) $(($2 + WIN_Y))
    return
  fi
  xdotool mousemove --window "$WID" $(($1 + CLIENT_DX)) $(($2 + CLIENT_DY)) click 1
}

key() {
  xdotool key --delay "${E2E_KEY_DELAY:-30}" "$@"
}

type_text() {
  xdotool type --delay "${E2E_KEY_DELAY:-30}" -- "$1"
}

# The session's clipboard: X's, or weston's under Wayland.
_clipboard_read() {
  if _wayland; then
    timeout 3 env -u DISPLAY WAYLAND_DISPLAY="$WAYLAND_NAME" wl-paste -n -t text/plain 2>/dev/null
  else
    timeout 3 xclip -o -selection clipboard 2>/dev/null
  fi
}
_clipboard_is() { [ "$(_clipboard_read)" == "$1" ]; }
_clipboard_changed_from() { [ "$(_clipboard_read)" != "$1" ]; }

# Offers TEXT in the clipboard until CLIPBOARD_PID is stopped.
_clipboard_offer() {
  if _wayland; then
    printf '%s' "$1" | _wayland_client wl-copy --foreground >/dev/null 2>&1 &
  else
    printf '%s' "$1" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
  fi
  CLIPBOARD_PID=$!
}

# Read back with a stop after it, so that no final line break is dropped.
_clipboard_holds() { [ "$(timeout 3 xclip -o -selection clipboard 2>/dev/null; echo .)" == "$1." ]; }

set_clipboard() {
  _stop "$CLIPBOARD_PID"
  _clipboard_offer "$1"
  poll 10 _clipboard_holds "$1" || die "could not put the text on the clipboard"
}

# Under Wine a marker of ours in the X clipboard would be copied into the Windows clipboard by
# Wine's clipboard manager, which may do so only after the program's copy and then undo it. So
# Windows' own count of clipboard changes shows the copy, and X is read only after it.
_read_memo_wine() {
  local before
  before=$(_wininfo --clipboard-sequence) || die "could not read the clipboard's sequence number"
  click "$1" "$2"
  key ctrl+a ctrl+c
  sync_program
  if ! _wininfo --clipboard-changed-from "$before" 5000 >/dev/null; then
    _e2e_log "nothing was copied from the text box at $1,$2"
    return 1
  fi
  # Wine's manager takes the X selection a moment after the copy, and then serves what the Windows
  # clipboard holds when asked.
  # shellcheck disable=SC2016  # expanded by eval, at each try
  poll 5 eval 'timeout 3 xclip -o -selection clipboard >"$E2E_TMP/clipboard" 2>/dev/null' ||
    die "could not read the clipboard"
  cat "$E2E_TMP/clipboard"
}

read_memo() {
  [ "$REALISATION" != win32 ] || { _read_memo_wine "$@"; return; }
  # A marker in the clipboard first, so a copy that never happened cannot pass for an old one.
  local marker="e2e clipboard marker $$ $RANDOM"
  _stop "$CLIPBOARD_PID"
  _clipboard_offer "$marker"
  poll 10 _clipboard_is "$marker" || die "could not place a marker in the clipboard"
  click "$1" "$2"
  key ctrl+a ctrl+c
  sync_program
  # weston tells of the program's copy a moment after the program has made it.
  ! _wayland || poll 5 _clipboard_changed_from "$marker"
  _clipboard_read >"$E2E_TMP/clipboard" || die "could not read the clipboard"
  _stop "$CLIPBOARD_PID"
  CLIPBOARD_PID=
  if [ "$(cat "$E2E_TMP/clipboard")" == "$marker" ]; then
    _e2e_log "nothing was copied from the text box at $1,$2"
    return 1
  fi
  cat "$E2E_TMP/clipboard"
}

screenshot() {
  ! _wayland || _wayland_pointer_aside
  sync_program
  SHOT=$E2E_TMP/$1.png
  local whole=$SHOT
  if [ "$CLIENT_DX$CLIENT_DY" != 00 ] || _wayland; then whole=$E2E_TMP/$1.window.png; fi
  if _wayland; then
    # The window with Qt's frame for the artifact, its client area for the pixels.
    if ! /usr/bin/convert "$WL_SCREEN" -crop "${WL_FRAME_W}x$WL_FRAME_H+$WL_FRAME_X+$WL_FRAME_Y" +repage "$whole" ||
      ! /usr/bin/convert "$WL_SCREEN" -crop "${WIN_W}x$WIN_H+$WIN_X+$WIN_Y" +repage "$SHOT"; then
      die "could not cut the window out of weston's screen"
    fi
  else
    xwd -id "$WID" -silent | /usr/bin/convert xwd:- "$whole" || die "screenshot of window $WID failed"
  fi
  if [ "$whole" != "$SHOT" ] && ! _wayland; then
    local area="${WINE_CLIENT_W}x${WINE_CLIENT_H}+$CLIENT_DX+$CLIENT_DY"
    /usr/bin/convert "$whole" -crop "$area" +repage "$SHOT" ||
      die "could not cut the client area out of $whole"
  fi
  # Raw RGB bytes as well, and their hex digits in memory: reading a pixel is then a substring,
  # not another ImageMagick run or three processes (hundreds of pixels are read per screenshot).
  SHOT_WIDTH=$(/usr/bin/convert "$SHOT" -format '%w' info:)
  /usr/bin/convert "$SHOT" -depth 8 "rgb:$SHOT.rgb" || die "could not convert $SHOT"
  SHOT_HEX=$(od -A n -v -t x1 "$SHOT.rgb" | tr -d ' \n' | tr a-f A-F)
  # Published by a rename, so that nobody sees half a file; the checks read the private copy.
  local name=$1
  ! _wayland || name=wayland-$1
  cp "$whole" "$E2E_ARTIFACTS/.$name.png.$$" && mv -f "$E2E_ARTIFACTS/.$name.png.$$" "$E2E_ARTIFACTS/$name.png" ||
    die "could not write $E2E_ARTIFACTS/$name.png"
  _e2e_log "screenshot: $E2E_ARTIFACTS/$name.png"
}

pixel() {
  if [ -n "${3:-}" ] && [ "$3" != "$SHOT" ]; then
    /usr/bin/convert "$3" -format "%[hex:p{$1,$2}]" info:
    return
  fi
  local colour
  pixel_to colour "$1" "$2"
  printf '%s\n' "$colour"
}

# pixel_to VAR X Y: the screenshot's pixel at X,Y into VAR, with no process started.
pixel_to() {
  # Byte offsets, whatever the caller's locale: a character count would scan the string.
  local LC_ALL=C
  printf -v "$1" '%s' "${SHOT_HEX:$((($3 * SHOT_WIDTH + $2) * 6)):6}"
}

colours_in() {
  /usr/bin/convert "${5:-$SHOT}" -crop "$3x$4+$1+$2" +repage -unique-colors txt:- |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p'
}

_x_window_size() {
  local info
  info=$(xwininfo -id "$WID") || die "xwininfo failed for window $WID"
  XWIN_X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  XWIN_Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  XWIN_W=$(sed -n 's/.*Width: *//p' <<<"$info")
  XWIN_H=$(sed -n 's/.*Height: *//p' <<<"$info")
}

window_geometry() {
  if _wayland; then
    _locate_wayland_window || die "the window is no longer on weston's screen"
    return
  fi
  _x_window_size
  WIN_X=$((XWIN_X + CLIENT_DX)) WIN_Y=$((XWIN_Y + CLIENT_DY)) WIN_W=$XWIN_W WIN_H=$XWIN_H
  # Wine's frame is inside the X window: the client area's size is what Wine tells.
  [ "$CLIENT_DX$CLIENT_DY" == 00 ] || WIN_W=$WINE_CLIENT_W WIN_H=$WINE_CLIENT_H
}

_has_frame_extents() { xprop -id "$WID" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= '; }

frame_extents() {
  FRAME_LEFT=0 FRAME_RIGHT=0 FRAME_TOP=0 FRAME_BOTTOM=0
  if [ "$REALISATION" == win32 ]; then
    # The frame Windows draws, as Wine does without a window manager. A window manager draws one of
    # its own instead, which a Windows program cannot know: it centres the frame it knows.
    FRAME_LEFT=$WINE_CLIENT_DX FRAME_TOP=$WINE_CLIENT_DY
    FRAME_RIGHT=$((WINE_WINDOW_W - WINE_CLIENT_DX - WINE_CLIENT_W))
    FRAME_BOTTOM=$((WINE_WINDOW_H - WINE_CLIENT_DY - WINE_CLIENT_H))
    return 0
  fi
  [ -n "$WM_PID" ] || return 0
  poll 10 _has_frame_extents || die "the window manager told no frame for window $WID within 10 s"
  local values
  values=$(xprop -id "$WID" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,/ /g')
  read -r FRAME_LEFT FRAME_RIGHT FRAME_TOP FRAME_BOTTOM <<<"$values"
}

check_window_geometry() {
  local width=$1 height=$2 slack=${3:-1}
  window_geometry
  if _wayland; then
    check "client size" "${width}x${height}" "${WIN_W}x${WIN_H}"
    # A minimise box would count too: the bar's boxes are told apart by their place only.
    check "fixed size: the title bar offers the close box and no maximise" 1 "$(_wayland_title_boxes | wc -l)"
    return
  fi
  frame_extents
  screen_size
  check "client size" "${width}x${height}" "${WIN_W}x${WIN_H}"
  local hints
  hints=$(xprop -id "$WID" WM_NORMAL_HINTS | grep -o 'program specified m[a-z]* size: .*' | tr '\n' '|')
  # The X window's size: the client size, but for Wine's own frame around it without a manager.
  check "fixed size: the minimum and maximum size hints are the X window's size" \
    "program specified minimum size: $XWIN_W by $XWIN_H|program specified maximum size: $XWIN_W by $XWIN_H" \
    "${hints%|}"
  # Centred: equal margins around the frame, up to the pixel an odd difference leaves over.
  local left=$((WIN_X - FRAME_LEFT)) top=$((WIN_Y - FRAME_TOP))
  local outer_w=$((FRAME_LEFT + WIN_W + FRAME_RIGHT)) outer_h=$((FRAME_TOP + WIN_H + FRAME_BOTTOM))
  local dx=$((SCREEN_W - outer_w - 2 * left)) dy=$((SCREEN_H - outer_h - 2 * top))
  local shape="${outer_w}x${outer_h} at $left,$top on a ${SCREEN_W}x${SCREEN_H} screen"
  check "centred horizontally, frame and all ($shape)" yes "$([ "${dx#-}" -le "$slack" ] && echo yes || echo no)"
  check "centred vertically, frame and all ($shape)" yes "$([ "${dy#-}" -le "$slack" ] && echo yes || echo no)"
}

screen_size() {
  local dims
  dims=$(xwininfo -root | sed -n 's/.*-geometry \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
  read -r SCREEN_W SCREEN_H <<<"$dims"
}

close_window() {
  ! _wayland || { _wayland_close_box; return; }
  "$E2E_XCLIENT" close "$WID" || die "could not send the close request to window $WID"
}

close_box() {
  ! _wayland || { _wayland_close_box; return; }
  if [ "$CLIENT_DX$CLIENT_DY" == 00 ]; then
    close_window
    return
  fi
  [ "${WINE_CLOSE_X:-none}" != none ] || die "the window's caption has no close box"
  xdotool mousemove --window "$WID" "$WINE_CLOSE_X" "$WINE_CLOSE_Y" click 1
}

# shellcheck disable=SC2317  # run by poll
task_bar_windows() {
  local window
  for window in $(xprop -root _NET_CLIENT_LIST | sed 's/^[^#]*#//; s/,/ /g'); do
    xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || printf '%d\n' "$window"
  done
}

map_state() { xwininfo -id "$1" 2>/dev/null | sed -n 's/.*Map State: //p'; }

_wm_state_has() { xprop -id "$WID" _NET_WM_STATE 2>/dev/null | grep -q "$1"; }

maximise_window() {
  if _wayland; then
    local at
    at=$(_wayland_title_box 1)
    [ -z "$at" ] || _wayland_press_title_box "$at"
    _wayland_title_bar_point
    xdotool mousemove --window "$WESTON_WID" "${at% *}" "${at#* }" sleep 0.2 click --repeat 2 --delay 80 1
    _weston_maximise
    return
  fi
  [ -n "$WM_PID" ] || die "maximise_window needs a window manager"
  wmctrl -i -r "$WID" -b add,maximized_vert,maximized_horz || die "could not ask to maximise window $WID"
  # The window manager answers requests in turn: once it has set the next one's state, it has
  # dealt with the maximise request too.
  wmctrl -i -r "$WID" -b add,above || die "could not ask to keep window $WID above"
  poll 10 _wm_state_has _NET_WM_STATE_ABOVE || die "the window manager set no state of window $WID within 10 s"
}

# weston maximises the focused window on these keys, whatever the window says of its size.
_weston_maximise() { key super+shift+m; }

check_maximise_kept() {
  local how
  for how in maximised maximised maximised full-screen; do
    if [ $how == maximised ]; then _weston_maximise; else key super+shift+f; fi
    sync_program
    _alive "$PROGRAM_PID" || die "the program ended when its window was made $how"
  done
  window_geometry
  check "the client size after a maximise and a full screen" "$1x$2" "${WIN_W}x$WIN_H"
}

wait_exit() {
  poll "${1:-15}" eval "! _alive $PROGRAM_PID" || die "the program did not end within ${1:-15} s"
  wait "$PROGRAM_PID"
  # shellcheck disable=SC2034  # read by the scripts that source this
  EXIT_CODE=$?
  PROGRAM_PID=
  ! _wayland || check "the program printed nothing" "" "$(cat "$E2E_TMP/program.log")"
}

e2e_end() {
  if [ "$E2E_FAILURES" -eq 0 ]; then
    _e2e_log "PASS: $E2E_CHECKS checks"
    exit 0
  fi
  _e2e_log "FAILED: $E2E_FAILURES of $E2E_CHECKS checks"
  exit 1
}
