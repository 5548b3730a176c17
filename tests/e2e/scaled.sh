#!/usr/bin/env bash
# A program's real window on a dense screen, held against the same window at scale 1 (the checks:
# scaled-lib.sh).
#   scaled.sh BIN tavrel|mossick|pellit 2|1.5|dpi192 [jwm|openbox]
#     2, 1.5   Qt's scale factor (QT_SCALE_FACTOR)
#     dpi192   a 192-dpi screen whose desktop says so (the X resource Xft.dpi), as on a laptop
#     jwm, openbox   under that window manager, whose frame is counted in the screen's pixels
# Screenshots: scaled-PROGRAM-MODE.png, and scaled-PROGRAM-MODE-at-1.png of the window at scale 1
# (both with -WM before .png under a window manager).
set -uo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scaled-lib.sh"

USAGE="usage: scaled.sh BIN tavrel|mossick|pellit 2|1.5|dpi192 [jwm|openbox]"
BIN=${1:?$USAGE}
scaled_program "${2:?$USAGE}"
MODE=${3:?$USAGE}
WM=${4:-}
e2e_begin "scaled-$PROGRAM-$MODE${WM:+-$WM}"

case "$MODE" in
  2 | 1.5) SCALE=$MODE SCREEN_DPI=96 ;;
  dpi192) SCALE=2 SCREEN_DPI=192 ;;
  *) die "unknown mode '$MODE'" ;;
esac
SMALL="scale 1" SMALL_TAG=1 DENSE="scale $SCALE" BORDER=3 HEIGHT_PART=0.1 SAME_LINES=yes

start_at() {
  if [ "$1" != 1 ]; then
    if [ "$MODE" == dpi192 ]; then set_desktop_dpi "$SCREEN_DPI"; else export QT_SCALE_FACTOR=$SCALE; fi
  fi
  start_program "$BIN" "$TITLE"
}

# Placed in whole logical pixels, which are larger than the screen's.
check_size_at() {
  if [ "$1" == 1 ]; then
    check_window_geometry "$WIDTH" "$HEIGHT"
  else
    check_window_geometry "$(at "$1" "$WIDTH")" "$(at "$1" "$HEIGHT")" "$(at "$1" 2)"
  fi
}

start_xvfb 1920x1200 "$SCREEN_DPI"
set_desktop_dpi 96
[ -z "$WM" ] || start_wm "$WM"
scaled_run
e2e_end
