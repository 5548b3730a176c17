#!/usr/bin/env bash
# A program's real window on a dense screen, held against the same window at scale 1.
#   scaled.sh BIN tavrel|mossick|pellit 2|1.5|dpi192 [jwm|openbox]
#     2, 1.5   Qt's scale factor (QT_SCALE_FACTOR)
#     dpi192   a 192-dpi screen whose desktop says so (the X resource Xft.dpi), as on a laptop
#     jwm, openbox   under that window manager, whose frame is counted in the screen's pixels
# The window's size and place scale. Every button's text is drawn at the larger size (not an
# enlarged picture of the small one), in proportion, inside the button and centred; the text
# box shows as many lines as at scale 1, none running past its edge. In Pellit the same presses
# draw the same shapes, each canvas pixel a sharp block of screen pixels where the logical
# coordinates put it. Screenshots: scaled-PROGRAM-MODE.png, and scaled-PROGRAM-MODE-at-1.png of the
# window at scale 1 (both with -WM before .png under a window manager).
set -uo pipefail
source "$(dirname "$0")/lib.sh"

USAGE="usage: scaled.sh BIN tavrel|mossick|pellit 2|1.5|dpi192 [jwm|openbox]"
BIN=${1:?$USAGE}
PROGRAM=${2:?$USAGE}
MODE=${3:?$USAGE}
WM=${4:-}
e2e_begin "scaled-$PROGRAM-$MODE${WM:+-$WM}"

PIXELS="python3 $(dirname "$0")/scaled-pixels.py"

# Each program's window at scale 1, its buttons and text box ("left top width height"), and the
# keys pressed before the screenshots: the first button in Tavrel, the first two in Mossick; in
# Pellit a square, then a mark (on a fresh run the square's corner is at 50,182, the mark at 144,64).
MEMO=''
case "$PROGRAM" in
  tavrel)
    TITLE="GUID Generator" WIDTH=365 HEIGHT=209 PRESSES=(space space space)
    BUTTONS=("8 8 97 25") MEMO="120 8 233 193" ;;
  mossick)
    TITLE="Interface Demo" WIDTH=347 HEIGHT=255 PRESSES=(space Tab Tab space)
    BUTTONS=("8 8 129 25" "8 40 129 25" "8 80 129 25" "8 120 129 25" "8 152 129 25") MEMO="160 8 177 241" ;;
  pellit)
    TITLE="Graphics Demo" WIDTH=421 HEIGHT=307 PRESSES=(alt+s alt+m)
    BUTTONS=("8 8 89 25" "8 40 89 25" "8 72 89 25" "8 120 89 25" "8 152 89 25" "8 184 89 25" "8 216 89 25"
      "8 264 89 25") ;;
  *) die "unknown program '$PROGRAM'" ;;
esac
BOX_X=128 BOX_Y=16 BOX_SIZE=273

case "$MODE" in
  2 | 1.5) SCALE=$MODE SCREEN_DPI=96 ;;
  dpi192) SCALE=2 SCREEN_DPI=192 ;;
  *) die "unknown mode '$MODE'" ;;
esac

# at S VALUE: VALUE at the scale S, rounded as Qt rounds sizes (half away from zero).
at() { awk -v v="$2" -v s="$1" 'BEGIN { printf "%d", int(v * s + 0.5) }'; }

# inside S "LEFT TOP WIDTH HEIGHT": the rectangle at scale S, less a border of 3 logical pixels.
inside() {
  local left top width height
  read -r left top width height <<<"$2"
  echo "$(at "$1" $((left + 3))) $(at "$1" $((top + 3))) $(at "$1" $((width - 6))) $(at "$1" $((height - 6)))"
}

# run NAME S: starts the program, presses the keys and takes the screenshot NAME; then measures
# at scale S each button's text (TEXT[i]: "LEFT TOP RIGHT BOTTOM" in the window's pixels) and
# the text box's lines (LINES: "COUNT RIGHT").
run() {
  local name=$1 s=$2 i
  start_program "$BIN" "$TITLE"
  [ ${#PRESSES[@]} -eq 0 ] || key "${PRESSES[@]}"
  screenshot "$name" >/dev/null
  TEXT=()
  for i in "${!BUTTONS[@]}"; do
    # shellcheck disable=SC2046
    TEXT[i]=$($PIXELS text-bounds "$SHOT.rgb" "$SHOT_WIDTH" $(inside "$s" "${BUTTONS[i]}"))
    [ "${TEXT[i]}" != none ] || die "$name: no text found in the button at ${BUTTONS[i]}"
  done
  # shellcheck disable=SC2046
  LINES=$([ -z "$MEMO" ] || $PIXELS text-lines "$SHOT.rgb" "$SHOT_WIDTH" $(inside "$s" "$MEMO"))
}

stop() {
  close_window
  wait_exit
  check "$1: exit code after closing the window" 0 "$EXIT_CODE"
}

# within A B: B is A at the scale, within a tenth and a pixel (each size hints glyphs to whole
# pixels of its own).
within() {
  awk -v a="$1" -v b="$2" -v s="$SCALE" 'BEGIN { want = a * s; d = b - want; if (d < 0) d = -d
    print (d <= want / 10 + 1) ? "yes" : "no (" b " for " want ")" }'
}

start_xvfb 1920x1200 "$SCREEN_DPI"
set_desktop_dpi 96
[ -z "$WM" ] || start_wm "$WM"

# --- Scale 1: what the scaled window is held against.
run "scaled-$PROGRAM-$MODE${WM:+-$WM}-at-1" 1
check_window_geometry "$WIDTH" "$HEIGHT"
SMALL_TEXT=("${TEXT[@]}") SMALL_LINES=$LINES SMALL_SHOT=$SHOT SMALL_WIDTH=$SHOT_WIDTH
stop "scale 1"

# --- The dense screen.
if [ "$MODE" == dpi192 ]; then set_desktop_dpi "$SCREEN_DPI"; else export QT_SCALE_FACTOR=$SCALE; fi
run "scaled-$PROGRAM-$MODE${WM:+-$WM}" "$SCALE"
# Placed in whole logical pixels, which are larger than the screen's.
check_window_geometry "$(at "$SCALE" "$WIDTH")" "$(at "$SCALE" "$HEIGHT")" "$(at "$SCALE" 2)"
_e2e_log "window at scale $SCALE: ${WIN_W}x${WIN_H} at $WIN_X,$WIN_Y; first button's text ${TEXT[0]}" \
  "(at scale 1 ${SMALL_TEXT[0]}); text box lines and right end: $LINES (at scale 1 $SMALL_LINES)"

for i in "${!BUTTONS[@]}"; do
  read -r sl st sr sb <<<"${SMALL_TEXT[i]}"
  read -r l t r b <<<"${TEXT[i]}"
  read -r il _ iw _ <<<"$(inside "$SCALE" "${BUTTONS[i]}")"
  what="button at ${BUTTONS[i]}"
  check "$what: its text is $SCALE times as wide and high (${SMALL_TEXT[i]} at scale 1, ${TEXT[i]} now)" \
    "yes yes" "$(within $((sr - sl + 1)) $((r - l + 1))) $(within $((sb - st + 1)) $((b - t + 1)))"
  # Clear of the border (the measured area) on both sides, and centred across the button.
  left_gap=$((l - il)) right_gap=$((il + iw - 1 - r))
  check "$what: its text is not cut off and is centred (gaps $left_gap and $right_gap)" yes \
    "$(d=$((left_gap - right_gap)); [ "$left_gap" -gt 0 ] && [ "$right_gap" -gt 0 ] && [ "${d#-}" -le "$(at "$SCALE" 2)" ] &&
      echo yes || echo no)"
  if [ "$i" -eq 0 ] && [ "$SCALE" == 2 ]; then
    check "$what: its text is drawn at the larger size, not enlarged (some 2x2 blocks of it are uneven)" yes \
      "$(n=$($PIXELS uneven-blocks "$SHOT.rgb" "$SHOT_WIDTH" $((l - l % 2)) $((t - t % 2)) $((r - l + 1)) \
        $((b - t + 1))); [ "$n" -gt 0 ] && echo yes || echo "no ($n)")"
  fi
done

if [ -n "$MEMO" ]; then
  read -r small_count _ <<<"$SMALL_LINES"
  read -r count right <<<"$LINES"
  read -r ml _ mw _ <<<"$(inside "$SCALE" "$MEMO")"
  check "the text box shows its lines as at scale 1, none wrapped or lost" "$small_count" "$count"
  check "the text box's lines end inside it" yes "$([ "$small_count" -gt 0 ] && [ "$right" -lt $((ml + mw - 1)) ] &&
    echo yes || echo "no (right end $right)")"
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
