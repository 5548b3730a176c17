#!/usr/bin/env bash
# A Windows program's real window under Wine on a dense screen, held against the same window at
# 96 dpi (the checks: scaled-lib.sh).
#   scaled-windows.sh PROGRAM.exe tavrel|mossick|pellit DPI
#     DPI   the screen's density, as Windows is told it (the desktop's LogPixels), e.g. 192 or 144
# Screenshots: scaled-windows-PROGRAM-DPI.png, and scaled-windows-PROGRAM-DPI-at-96.png of the
# window at 96 dpi.
#
# Measured on Wine 8: at 144 dpi Wine's button draws its outline text up to 3 pixels left of the
# middle (exactly centred at 120 and 192), so the centring check fails there for Tavrel and Mossick;
# Pellit passes at 144.
#
# Needs E2E_WINE_PREFIX (the build's Wine prefix; made if missing, copied for each run) besides
# lib.sh's E2E_XCLIENT. The window manager makes the X window the client area, so the screenshots
# and coordinates are the client area's.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scaled-lib.sh"

USAGE="usage: scaled-windows.sh PROGRAM.exe tavrel|mossick|pellit DPI"
EXE=${1:?$USAGE}
scaled_program "${2:?$USAGE}"
DPI=${3:?$USAGE}
e2e_begin "scaled-windows-$PROGRAM-$DPI"
[ -n "${E2E_WINE_PREFIX:-}" ] || die "E2E_WINE_PREFIX must name the Wine prefix to copy"

WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
PREFIX=

SCALE=$(awk -v d="$DPI" 'BEGIN { print d / 96 }')
# The button's edges and its focus rectangle, which Wine draws 3 pixels in at any density. The
# larger font is the outline design of the small bitmap one: heights agree less closely than
# widths, as its underline lies nearer the letters and its smoothed edges fall partly under the
# dark threshold. Tavrel's GUIDs fill the box's width nearly to the pixel, and whether one wraps
# depends on its digits and on the font Wine has at the larger size; Mossick's lines are short
# enough to wrap nowhere at either density.
SMALL="96 dpi" SMALL_TAG=96 DENSE="$DPI dpi" BORDER=4 HEIGHT_PART=0.25 SAME_LINES=no
[ "$PROGRAM" != mossick ] || SAME_LINES=yes

stop_prefix() {
  [ -n "$PREFIX" ] || return 0
  WINEPREFIX=$PREFIX "$WINESERVER" -k 2>/dev/null
  WINEPREFIX=$PREFIX timeout 10 "$WINESERVER" -w 2>/dev/null
  PREFIX=
}
# The prefix's wineserver and all it runs end on any exit, before lib.sh removes the folder.
trap 'status=$?; stop_prefix; (exit $status); _e2e_cleanup' EXIT

# A fresh copy of the prefix whose desktop says the density, the one before ended.
start_at() {
  local d
  d=$(at "$1" 96)
  stop_prefix
  PREFIX=$E2E_TMP/prefix-$d
  "$(dirname "$0")/../../cmake/wine-run" "$E2E_WINE_PREFIX" --prepare || die "could not make $E2E_WINE_PREFIX"
  cp -a "$(realpath "$E2E_WINE_PREFIX")" "$PREFIX" || die "could not copy $E2E_WINE_PREFIX"
  printf '\n[Control Panel\\\\Desktop]\n"LogPixels"=dword:%08x\n' "$d" >>"$PREFIX/user.reg"
  export WINEPREFIX=$PREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  start_program "$WINE" "$TITLE" "$EXE"
}

check_size_at() {
  window_geometry
  check "client size at $(at "$1" 96) dpi" "$(at "$1" "$WIDTH")x$(at "$1" "$HEIGHT")" "${WIN_W}x${WIN_H}"
}

start_xvfb 1920x1200
start_wm openbox
scaled_run
e2e_end
