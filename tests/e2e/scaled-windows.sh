#!/usr/bin/env bash
# A Windows program's real window under Wine on a dense screen, held against the same window at
# 96 dpi.
#   scaled-windows.sh PROGRAM.exe tavrel|mossick|pellit DPI
#     DPI   the screen's density, as Windows is told it (the desktop's LogPixels), e.g. 192 or 144
# The window's client area scales by DPI/96. Every button's text is drawn at the larger size (not an
# enlarged picture of the small one), in proportion, inside the button and centred; the text box's
# lines end inside it, as many as at 96 dpi where the lines are short. In Pellit the same presses
# draw the same shapes, each canvas pixel a block of screen pixels where the logical coordinates put
# it, none blurred. Screenshots: scaled-windows-PROGRAM-DPI.png, and
# scaled-windows-PROGRAM-DPI-at-96.png of the window at 96 dpi.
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

USAGE="usage: scaled-windows.sh PROGRAM.exe tavrel|mossick|pellit DPI"
EXE=${1:?$USAGE}
PROGRAM=${2:?$USAGE}
DPI=${3:?$USAGE}
e2e_begin "scaled-windows-$PROGRAM-$DPI"
[ -n "${E2E_WINE_PREFIX:-}" ] || die "E2E_WINE_PREFIX must name the Wine prefix to copy"

PIXELS="python3 $(dirname "$0")/scaled-pixels.py"
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
PREFIX=

# Each program's window at 96 dpi, its buttons and text box ("left top width height"), and the
# keys pressed before the screenshots, as in scaled.sh. SAME_LINES: the text box's lines are short
# enough to wrap nowhere at either density (Tavrel's GUIDs fill the box's width nearly to the pixel,
# and whether one wraps depends on its digits and on the font Wine has at the larger size).
MEMO='' SAME_LINES=no
case "$PROGRAM" in
  tavrel)
    TITLE="GUID Generator" WIDTH=365 HEIGHT=209 PRESSES=(space space space)
    BUTTONS=("8 8 97 25") MEMO="120 8 233 193" ;;
  mossick)
    TITLE="Interface Demo" WIDTH=347 HEIGHT=255 PRESSES=(space Tab Tab space) SAME_LINES=yes
    BUTTONS=("8 8 129 25" "8 40 129 25" "8 80 129 25" "8 120 129 25" "8 152 129 25") MEMO="160 8 177 241" ;;
  pellit)
    TITLE="Graphics Demo" WIDTH=421 HEIGHT=307 PRESSES=(alt+s alt+m)
    BUTTONS=("8 8 89 25" "8 40 89 25" "8 72 89 25" "8 120 89 25" "8 152 89 25" "8 184 89 25" "8 216 89 25"
      "8 264 89 25") ;;
  *) die "unknown program '$PROGRAM'" ;;
esac
BOX_X=128 BOX_Y=16 BOX_SIZE=273
SCALE=$(awk -v d="$DPI" 'BEGIN { print d / 96 }')

# at D VALUE: VALUE at D dpi, rounded as the window library rounds (MulDiv: half away from zero).
at() { awk -v v="$2" -v d="$1" 'BEGIN { printf "%d", int(v * d / 96 + 0.5) }'; }

# inside D "LEFT TOP WIDTH HEIGHT": the rectangle at D dpi, less a border of 4 logical pixels (the
# button's edges and its focus rectangle, which Wine draws 3 pixels in at any density).
inside() {
  local left top width height
  read -r left top width height <<<"$2"
  local l t r b
  l=$(at "$1" $((left + 4))) t=$(at "$1" $((top + 4)))
  r=$(at "$1" $((left + width - 4))) b=$(at "$1" $((top + height - 4)))
  echo "$l $t $((r - l)) $((b - t))"
}

stop_prefix() {
  [ -n "$PREFIX" ] || return 0
  WINEPREFIX=$PREFIX "$WINESERVER" -k 2>/dev/null
  WINEPREFIX=$PREFIX timeout 10 "$WINESERVER" -w 2>/dev/null
  PREFIX=
}
# The prefix's wineserver and all it runs end on any exit, before lib.sh removes the folder.
trap 'status=$?; stop_prefix; (exit $status); _e2e_cleanup' EXIT

# run NAME D: starts the program in a fresh copy of the prefix at D dpi, presses the keys and takes
# the screenshot NAME; then measures each button's text (TEXT[i]: "LEFT TOP RIGHT BOTTOM" in the
# window's pixels) and the text box's lines (LINES: "COUNT RIGHT").
run() {
  local name=$1 d=$2 i
  PREFIX=$E2E_TMP/prefix-$d
  "$(dirname "$0")/../../cmake/wine-run" "$E2E_WINE_PREFIX" --prepare || die "could not make $E2E_WINE_PREFIX"
  cp -a "$(realpath "$E2E_WINE_PREFIX")" "$PREFIX" || die "could not copy $E2E_WINE_PREFIX"
  printf '\n[Control Panel\\\\Desktop]\n"LogPixels"=dword:%08x\n' "$d" >>"$PREFIX/user.reg"
  export WINEPREFIX=$PREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  start_program "$WINE" "$TITLE" "$EXE"
  [ ${#PRESSES[@]} -eq 0 ] || key "${PRESSES[@]}"
  screenshot "$name" >/dev/null
  TEXT=()
  for i in "${!BUTTONS[@]}"; do
    # shellcheck disable=SC2046
    TEXT[i]=$($PIXELS text-bounds "$SHOT.rgb" "$SHOT_WIDTH" $(inside "$d" "${BUTTONS[i]}"))
    [ "${TEXT[i]}" != none ] || die "$name: no text found in the button at ${BUTTONS[i]}"
  done
  # shellcheck disable=SC2046
  LINES=$([ -z "$MEMO" ] || $PIXELS text-lines "$SHOT.rgb" "$SHOT_WIDTH" $(inside "$d" "$MEMO"))
}

stop() {
  close_window
  wait_exit
  check "$1: exit code after closing the window" 0 "$EXIT_CODE"
  stop_prefix
}

# within A B PART: B is A at the scale, within that part of it and a pixel. The larger font is the
# outline design of the small bitmap one: widths agree within a tenth; heights less closely, as its
# underline lies nearer the letters and its smoothed edges fall partly under the dark threshold.
within() {
  awk -v a="$1" -v b="$2" -v s="$SCALE" -v part="$3" 'BEGIN { want = a * s; d = b - want; if (d < 0) d = -d
    print (d <= want * part + 1) ? "yes" : "no (" b " for " want ")" }'
}

start_xvfb 1920x1200
start_wm openbox

# --- 96 dpi: what the dense window is held against.
run "scaled-windows-$PROGRAM-$DPI-at-96" 96
window_geometry
check "client size at 96 dpi" "${WIDTH}x${HEIGHT}" "${WIN_W}x${WIN_H}"
SMALL_TEXT=("${TEXT[@]}") SMALL_LINES=$LINES SMALL_SHOT=$SHOT SMALL_WIDTH=$SHOT_WIDTH
stop "96 dpi"

# --- The dense screen.
run "scaled-windows-$PROGRAM-$DPI" "$DPI"
window_geometry
check "client size at $DPI dpi" "$(at "$DPI" "$WIDTH")x$(at "$DPI" "$HEIGHT")" "${WIN_W}x${WIN_H}"
_e2e_log "window at $DPI dpi: ${WIN_W}x${WIN_H}; first button's text ${TEXT[0]}" \
  "(at 96 dpi ${SMALL_TEXT[0]}); text box lines and right end: $LINES (at 96 dpi $SMALL_LINES)"

for i in "${!BUTTONS[@]}"; do
  read -r sl st sr sb <<<"${SMALL_TEXT[i]}"
  read -r l t r b <<<"${TEXT[i]}"
  read -r il _ iw _ <<<"$(inside "$DPI" "${BUTTONS[i]}")"
  what="button at ${BUTTONS[i]}"
  check "$what: its text is $SCALE times as wide and high (${SMALL_TEXT[i]} at 96 dpi, ${TEXT[i]} now)" \
    "yes yes" "$(within $((sr - sl + 1)) $((r - l + 1)) 0.1) $(within $((sb - st + 1)) $((b - t + 1)) 0.25)"
  # Clear of the border (the measured area) on both sides, and centred across the button.
  left_gap=$((l - il)) right_gap=$((il + iw - 1 - r))
  check "$what: its text is not cut off and is centred (gaps $left_gap and $right_gap)" yes \
    "$(d=$((left_gap - right_gap)); [ "$left_gap" -gt 0 ] && [ "$right_gap" -gt 0 ] &&
      [ "${d#-}" -le "$(at "$DPI" 2)" ] && echo yes || echo no)"
  if [ "$i" -eq 0 ] && [ "$DPI" -eq 192 ]; then
    check "$what: its text is drawn at the larger size, not enlarged (some 2x2 blocks of it are uneven)" yes \
      "$(n=$($PIXELS uneven-blocks "$SHOT.rgb" "$SHOT_WIDTH" $((l - l % 2)) $((t - t % 2)) $((r - l + 1)) \
        $((b - t + 1))); [ "$n" -gt 0 ] && echo yes || echo "no ($n)")"
  fi
done

if [ -n "$MEMO" ]; then
  read -r small_count _ <<<"$SMALL_LINES"
  read -r count right <<<"$LINES"
  read -r ml _ mw _ <<<"$(inside "$DPI" "$MEMO")"
  if [ "$SAME_LINES" == yes ]; then
    check "the text box shows its lines as at 96 dpi, none wrapped or lost" "$small_count" "$count"
  else
    check "the text box shows no fewer lines than at 96 dpi ($small_count)" yes \
      "$([ "$count" -ge "$small_count" ] && echo yes || echo "no ($count)")"
  fi
  check "the text box's lines end inside it" yes \
    "$([ "$small_count" -gt 0 ] && [ "$right" -lt $((ml + mw - 1)) ] && echo yes ||
      echo "no (right end $right)")"
fi

if [ "$PROGRAM" == pellit ]; then
  # Not vacuous: the shapes are there at 96 dpi.
  corner=$(pixel $((BOX_X + 50)) $((BOX_Y + 182)) "$SMALL_SHOT")
  middle=$(pixel $((BOX_X + 144)) $((BOX_Y + 64)) "$SMALL_SHOT")
  check "at 96 dpi the square's corner is black and the mark's middle blue" "000000 0000FF" "$corner $middle"
  check "the drawing at $DPI dpi: no blurred pixel, every canvas pixel where it belongs, sharp blocks" \
    "foreign 0 misplaced 0 uneven 0" \
    "$($PIXELS blocks "$SMALL_SHOT.rgb" "$SMALL_WIDTH" "$SHOT.rgb" "$SHOT_WIDTH" \
      $BOX_X $BOX_Y $BOX_SIZE "$SCALE")"
fi
stop "$DPI dpi"
e2e_end
