#!/usr/bin/env bash
# Under a Wayland compositor that decorates windows itself (sway, headless): the program leaves
# the title bar to it and draws none of its own.
#   decorated.sh BIN WIDTHxHEIGHT    the program's client size
# The compositor draws the window's title bar, the window's surface is its client area alone, and
# the program ends with code 0, printing nothing (E2E_SESSION=wayland), when the compositor
# closes the window.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

BIN=${1:?usage: decorated.sh BIN WIDTHxHEIGHT}
SIZE=${2:?usage: decorated.sh BIN WIDTHxHEIGHT}
e2e_begin "decorated-$(basename "$BIN")"

SWAY_DIR=$E2E_TMP/sway
mkdir -m 700 "$SWAY_DIR"
# Its title bars, which it draws for windows that ask it to, and no bar of its own.
printf 'default_border normal\ndefault_floating_border normal\n' >"$E2E_TMP/sway.conf"
# sway on Debian 12 refuses to run as root: it runs as nobody there, and root connects all the same.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody:nogroup "$SWAY_DIR"
  chmod o+x "$E2E_TMP"
  as_user=(setpriv --reuid=nobody --regid=nogroup --init-groups)
fi
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$SWAY_DIR" WLR_BACKENDS=headless WLR_RENDERER=pixman \
  WLR_LIBINPUT_NO_DEVICES=1 "${as_user[@]}" sway --config "$E2E_TMP/sway.conf" >"$E2E_TMP/sway.log" 2>&1 &
SWAY_PID=$!

# shellcheck disable=SC2317  # run by poll
sway_ready() {
  _alive "$SWAY_PID" || die "sway ended: $(tail -n 3 "$E2E_TMP/sway.log")"
  SWAY_SOCKET=$(find "$SWAY_DIR" -maxdepth 1 -name 'wayland-[0-9]*' -type s -printf '%f\n' | head -n 1)
  SWAYSOCK=$(find "$SWAY_DIR" -maxdepth 1 -name 'sway-ipc.*' -type s | head -n 1)
  [ -n "$SWAY_SOCKET" ] && [ -n "$SWAYSOCK" ]
}
poll 30 sway_ready || die "sway did not start within 30 s"
export SWAYSOCK

# The window's node in sway's tree as "BORDER WIDTHxHEIGHT": its border and the size of its
# surface.
# shellcheck disable=SC2317  # run by poll
window_node() {
  swaymsg -t get_tree 2>/dev/null | python3 -c '
import json, sys
def walk(node):
    if node.get("pid") == int(sys.argv[1]) and node.get("app_id"):
        print(node["border"], "%dx%d" % (node["geometry"]["width"], node["geometry"]["height"]))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$PROGRAM_PID"
}
# shellcheck disable=SC2317  # run by poll
window_mapped() { NODE=$(window_node) && [ -n "$NODE" ] && [ "${NODE#* }" != 0x0 ]; }
# Right after the map sway may still list the window with no border until its title bar is
# agreed on (seen with Qt 6.8 under ASan): the check is of the state the window settles in.
# shellcheck disable=SC2317  # run by poll
border_settled() { window_mapped && [ "${NODE% *}" != none ]; }

# The socket by its path: the program keeps a runtime directory of its own.
env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$SWAY_DIR/$SWAY_SOCKET" "$BIN" \
  >"$E2E_TMP/program.log" 2>&1 </dev/null &
PROGRAM_PID=$!
poll 30 window_mapped || die "no window of the program in sway's tree within 30 s"
poll 5 border_settled
check "the compositor draws the window's title bar" normal "${NODE% *}"
check "the window draws no title bar of its own: its surface is the client area" "$SIZE" "${NODE#* }"

swaymsg "[pid=$PROGRAM_PID] kill" >/dev/null || die "could not ask sway to close the window"
wait_exit
check "exit code after the compositor closed the window" 0 "$EXIT_CODE"
e2e_end
