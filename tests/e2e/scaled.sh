#!/usr/bin/env bash
# A program's real window on a dense screen, against the same window at scale 1.
#   scaled.sh BIN tavrel|mossick|pellit 2|1.5|dpi192 [jwm|openbox]
#     2, 1.5   Qt's scale factor (QT_SCALE_FACTOR)
#     dpi192   a 192-dpi screen whose desktop says so (the X resource Xft.dpi), as on a laptop
#     jwm, openbox   under that window manager, whose frame is counted in the screen's pixels
# The window's size and place scale; a button's text is drawn at the larger size (not an enlarged
# picture of the small one), in proportion, inside the button and centred. In Pellit the same
# presses draw the same shapes, each canvas pixel shown as a sharp block of screen pixels, where
# the logical coordinates put it. Screenshots: scaled-PROGRAM-MODE.png (and -1 for scale 1).
set -uo pipefail
source "$(dirname "$0")/lib.sh"

BIN=${1:?usage: scaled.sh BIN tavrel|mossick|pellit 2|1.5|dpi192}
PROGRAM=${2:?usage: scaled.sh BIN tavrel|mossick|pellit 2|1.5|dpi192}
MODE=${3:?usage: scaled.sh BIN tavrel|mossick|pellit 2|1.5|dpi192}
WM=${4:-}
e2e_begin "scaled-$PROGRAM-$MODE${WM:+-$WM}"

PIXELS="python3 $(dirname "$0")/scaled-pixels.py"

# Each program's window, the button whose text is measured (left top width height), and the
# accelerators pressed before the screenshots.
case "$PROGRAM" in
  tavrel) TITLE="GUID Generator" WIDTH=365 HEIGHT=209 BUTTON=(8 8 97 25) PRESSES=() ;;
  mossick) TITLE="Interface Demo" WIDTH=347 HEIGHT=255 BUTTON=(8 8 129 25) PRESSES=() ;;
  # A square, then a mark: on a fresh run the square at 50,182, 40 wide, and the mark at 144,64.
  pellit) TITLE="Graphics Demo" WIDTH=421 HEIGHT=307 BUTTON=(8 8 89 25) PRESSES=(alt+s alt+m) ;;
  *) die "unknown program '$PROGRAM'" ;;
esac
BOX_X=128 BOX_Y=16 BOX_SIZE=273

case "$MODE" in
  2 | 1.5) SCALE=$MODE SCREEN_DPI=96 ;;
  dpi192) SCALE=2 SCREEN_DPI=192 ;;
  *) die "unknown mode '$MODE'" ;;
esac

# scaled VALUE: VALUE at the scale, rounded as Qt rounds sizes (half away from zero).
scaled() { awk -v v="$1" -v s="$SCALE" 'BEGIN { printf "%d", int(v * s + 0.5) }'; }

# run NAME: starts the program, presses the keys, takes the screenshot NAME, and measures the
# button's text in it: TEXT_LEFT TEXT_TOP TEXT_RIGHT TEXT_BOTTOM, in the window's pixels.
run() {
  start_program "$BIN" "$TITLE"
  [ ${#PRESSES[@]} -eq 0 ] || key "${PRESSES[@]}"
  screenshot "$1${WM:+-$WM}" >/dev/null
  local s=$2 x y w h
  # The button's inside, clear of its border.
  x=$(awk -v v="${BUTTON[0]}" -v s="$s" 'BEGIN { printf "%d", v * s + 3 * s }')
  y=$(awk -v v="${BUTTON[1]}" -v s="$s" 'BEGIN { printf "%d", v * s + 3 * s }')
  w=$(awk -v v="${BUTTON[2]}" -v s="$s" 'BEGIN { printf "%d", v * s - 6 * s }')
  h=$(awk -v v="${BUTTON[3]}" -v s="$s" 'BEGIN { printf "%d", v * s - 6 * s }')
  INSIDE=("$x" "$y" "$w" "$h")
  read -r TEXT_LEFT TEXT_TOP TEXT_RIGHT TEXT_BOTTOM <<<"$($PIXELS text-bounds "$SHOT.rgb" "$SHOT_WIDTH" "$x" "$y" "$w" "$h")"
  [ "$TEXT_LEFT" != none ] || die "$1: no text found in the button"
}

stop() {
  close_window
  wait_exit
  check "$1: exit code after closing the window" 0 "$EXIT_CODE"
}

start_xvfb 1920x1200 "$SCREEN_DPI"
set_desktop_dpi 96
[ -z "$WM" ] || start_wm "$WM"

# --- Scale 1: what the scaled window is held against.
run "scaled-$PROGRAM-1" 1
check_window_geometry "$WIDTH" "$HEIGHT"
SMALL=("$TEXT_LEFT" "$TEXT_TOP" "$TEXT_RIGHT" "$TEXT_BOTTOM") SMALL_SHOT=$SHOT SMALL_WIDTH=$SHOT_WIDTH
stop "scale 1"

# --- The dense screen.
if [ "$MODE" == dpi192 ]; then set_desktop_dpi "$SCREEN_DPI"; else export QT_SCALE_FACTOR=$SCALE; fi
run "scaled-$PROGRAM-$MODE" "$SCALE"
check_window_geometry "$(scaled "$WIDTH")" "$(scaled "$HEIGHT")" "$(awk -v s="$SCALE" 'BEGIN { printf "%d", 2 * s + 0.99 }')"
_e2e_log "window at scale $SCALE: ${WIN_W}x${WIN_H} at $WIN_X,$WIN_Y; the button's text from $TEXT_LEFT,$TEXT_TOP to" \
  "$TEXT_RIGHT,$TEXT_BOTTOM (at scale 1 from ${SMALL[0]},${SMALL[1]} to ${SMALL[2]},${SMALL[3]})"

# The text's size in proportion: its width and height at the scale, within a tenth and a pixel
# (glyphs are hinted to whole pixels at each size).
proportion() {
  local small=$1 big=$2
  awk -v a="$small" -v b="$big" -v s="$SCALE" 'BEGIN { want = a * s; d = b - want; if (d < 0) d = -d
    print (d <= want / 10 + 1) ? "yes" : "no (" b " for " want ")" }'
}
small_w=$((SMALL[2] - SMALL[0] + 1)) small_h=$((SMALL[3] - SMALL[1] + 1))
big_w=$((TEXT_RIGHT - TEXT_LEFT + 1)) big_h=$((TEXT_BOTTOM - TEXT_TOP + 1))
check "the button's text is ${SCALE} times as wide (${small_w} px at scale 1, ${big_w} now)" yes \
  "$(proportion "$small_w" "$big_w")"
check "the button's text is ${SCALE} times as high (${small_h} px at scale 1, ${big_h} now)" yes \
  "$(proportion "$small_h" "$big_h")"
# Inside the button, clear of its border (the measured area), and centred across it.
left_gap=$((TEXT_LEFT - INSIDE[0])) right_gap=$((INSIDE[0] + INSIDE[2] - 1 - TEXT_RIGHT))
check "the button's text is not cut off: it ends short of the border on both sides" yes \
  "$([ "$left_gap" -gt 0 ] && [ "$right_gap" -gt 0 ] && echo yes || echo "no ($left_gap, $right_gap)")"
check "the button's text is centred across it" yes \
  "$(d=$((left_gap - right_gap)); [ "${d#-}" -le "$(scaled 2)" ] && echo yes || echo "no ($left_gap, $right_gap)")"
if [ "$SCALE" == 2 ]; then
  check "the text is drawn at the larger size, not enlarged (some 2x2 blocks of it are uneven)" yes \
    "$(n=$($PIXELS uneven-blocks "$SHOT.rgb" "$SHOT_WIDTH" $((TEXT_LEFT - TEXT_LEFT % 2)) \
      $((TEXT_TOP - TEXT_TOP % 2)) "$big_w" "$big_h"); [ "$n" -gt 0 ] && echo yes || echo "no ($n)")"
fi

if [ "$PROGRAM" == pellit ]; then
  # Not vacuous: the shapes are there at scale 1.
  check "at scale 1 the square's corner is black and the mark's middle blue" "000000 0000FF" \
    "$(pixel $((BOX_X + 50)) $((BOX_Y + 182)) "$SMALL_SHOT") $(pixel $((BOX_X + 144)) $((BOX_Y + 64)) "$SMALL_SHOT")"
  check "the drawing at scale $SCALE: no blurred pixel, every canvas pixel where it belongs, sharp blocks" \
    "foreign 0 misplaced 0 uneven 0" \
    "$($PIXELS blocks "$SMALL_SHOT.rgb" "$SMALL_WIDTH" "$SHOT.rgb" "$SHOT_WIDTH" $BOX_X $BOX_Y $BOX_SIZE "$SCALE")"
fi
stop "scale $SCALE"
e2e_end
