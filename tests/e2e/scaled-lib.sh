# shellcheck shell=bash
# The measuring and the checks of a program's real window on a dense screen, held against the
# same window at the layout's own density; sourced by scaled.sh (Qt) and scaled-windows.sh (Win32
# under Wine), each of which supplies how it makes the screen dense and starts the program:
#   start_at S        starts the program at scale S (1: the layout's own density)
#   check_size_at S   checks the window's size (and what else it may be held to) at scale S
# and sets, before calling scaled_run (after e2e_begin, whose name the screenshots take):
#   SCALE             the dense screen's scale over the small one, e.g. 2 or 1.5
#   SMALL, DENSE      the two densities in words, e.g. "scale 1" or "96 dpi", for the checks
#   SMALL_TAG         the small density in the small window's screenshot's name, e.g. 1 or 96
#   BORDER            logical pixels of a button's edge left out of its text's measured area
#   HEIGHT_PART       how far the text's height may be from SCALE times the small one's, as a part
#   SAME_LINES        yes: the text box shows as many lines as the small one (no: no fewer)
# The window's size scales. Every button's text is drawn at the larger size (not an enlarged
# picture of the small one), in proportion, inside the button and centred; the text box's lines end
# inside it. In Pellit the same presses draw the same shapes, each canvas pixel a sharp block of
# screen pixels where the logical coordinates put it. Screenshots: NAME.png, and
# NAME-at-SMALL_TAG.png of the small window, NAME being the test's.

PIXELS="python3 $(dirname "${BASH_SOURCE[0]}")/scaled-pixels.py"

# scaled_program PROGRAM: each program's window at the small density, its buttons and text box
# ("left top width height"), and the keys pressed before the screenshots: the first button in
# Tavrel, the first two in Mossick; in Pellit a square, then a mark (on a fresh run the square's
# corner is at 50,182, the mark at 144,64, in the paint box at BOX_X,BOX_Y).
# shellcheck disable=SC2034  # the entries' start_at and check_size_at read TITLE, WIDTH, HEIGHT
scaled_program() {
  MEMO=''
  case "$1" in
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
    *) die "unknown program '$1'" ;;
  esac
  PROGRAM=$1 BOX_X=128 BOX_Y=16 BOX_SIZE=273
}

# at S VALUE: VALUE at the scale S, rounded as both realisations round sizes (half away from zero).
at() { awk -v v="$2" -v s="$1" 'BEGIN { printf "%d", int(v * s + 0.5) }'; }

# inside S "LEFT TOP WIDTH HEIGHT": the rectangle at scale S, its edges placed as the window's
# are, less a border of BORDER logical pixels.
inside() {
  local left top width height l t r b
  read -r left top width height <<<"$2"
  l=$(at "$1" $((left + BORDER))) t=$(at "$1" $((top + BORDER)))
  r=$(at "$1" $((left + width - BORDER))) b=$(at "$1" $((top + height - BORDER)))
  echo "$l $t $((r - l)) $((b - t))"
}

# measure NAME S: starts the program at scale S, presses the keys and takes the screenshot NAME;
# then measures each button's text (TEXT[i]: "LEFT TOP RIGHT BOTTOM" in the window's pixels) and
# the text box's lines (LINES: "COUNT RIGHT").
measure() {
  local name=$1 s=$2 i
  start_at "$s"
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

# within A B PART: B is A at the scale, within that part of it and a pixel (each size hints glyphs
# to whole pixels of its own).
within() {
  awk -v a="$1" -v b="$2" -v s="$SCALE" -v part="$3" 'BEGIN { want = a * s; d = b - want; if (d < 0) d = -d
    print (d <= want * part + 1) ? "yes" : "no (" b " for " want ")" }'
}

# scaled_run: the window at the small density, then on the dense screen, and the checks.
scaled_run() {
  local i sl st sr sb l t r b il iw what left_gap right_gap
  local small_count count right ml mw corner middle
  measure "$E2E_NAME-at-$SMALL_TAG" 1
  check_size_at 1
  SMALL_TEXT=("${TEXT[@]}") SMALL_LINES=$LINES SMALL_SHOT=$SHOT SMALL_WIDTH=$SHOT_WIDTH
  stop "$SMALL"

  measure "$E2E_NAME" "$SCALE"
  check_size_at "$SCALE"
  _e2e_log "window at $DENSE: ${WIN_W}x${WIN_H} at $WIN_X,$WIN_Y; first button's text ${TEXT[0]}" \
    "(at $SMALL ${SMALL_TEXT[0]}); text box lines and right end: $LINES (at $SMALL $SMALL_LINES)"

  for i in "${!BUTTONS[@]}"; do
    read -r sl st sr sb <<<"${SMALL_TEXT[i]}"
    read -r l t r b <<<"${TEXT[i]}"
    read -r il _ iw _ <<<"$(inside "$SCALE" "${BUTTONS[i]}")"
    what="button at ${BUTTONS[i]}"
    check "$what: its text is $SCALE times as wide and high (${SMALL_TEXT[i]} at $SMALL, ${TEXT[i]} now)" \
      "yes yes" \
      "$(within $((sr - sl + 1)) $((r - l + 1)) 0.1) $(within $((sb - st + 1)) $((b - t + 1)) "$HEIGHT_PART")"
    # Clear of the border (the measured area) on both sides, and centred across the button.
    left_gap=$((l - il)) right_gap=$((il + iw - 1 - r))
    check "$what: its text is not cut off and is centred (gaps $left_gap and $right_gap)" yes \
      "$(d=$((left_gap - right_gap)); [ "$left_gap" -gt 0 ] && [ "$right_gap" -gt 0 ] &&
        [ "${d#-}" -le "$(at "$SCALE" 2)" ] && echo yes || echo no)"
    if [ "$i" -eq 0 ] && [ "$SCALE" == 2 ]; then
      check "$what: its text is drawn at the larger size, not enlarged (some 2x2 blocks of it are uneven)" \
        yes \
        "$(n=$($PIXELS uneven-blocks "$SHOT.rgb" "$SHOT_WIDTH" $((l - l % 2)) $((t - t % 2)) $((r - l + 1)) \
          $((b - t + 1))); [ "$n" -gt 0 ] && echo yes || echo "no ($n)")"
    fi
  done

  if [ -n "$MEMO" ]; then
    read -r small_count _ <<<"$SMALL_LINES"
    read -r count right <<<"$LINES"
    read -r ml _ mw _ <<<"$(inside "$SCALE" "$MEMO")"
    if [ "$SAME_LINES" == yes ]; then
      check "the text box shows its lines as at $SMALL, none wrapped or lost" "$small_count" "$count"
    else
      check "the text box shows no fewer lines than at $SMALL ($small_count)" yes \
        "$([ "$count" -ge "$small_count" ] && echo yes || echo "no ($count)")"
    fi
    check "the text box's lines end inside it" yes \
      "$([ "$small_count" -gt 0 ] && [ "$right" -lt $((ml + mw - 1)) ] && echo yes ||
        echo "no (right end $right)")"
  fi

  if [ "$PROGRAM" == pellit ]; then
    # Not vacuous: the shapes are there at the small density.
    corner=$(pixel $((BOX_X + 50)) $((BOX_Y + 182)) "$SMALL_SHOT")
    middle=$(pixel $((BOX_X + 144)) $((BOX_Y + 64)) "$SMALL_SHOT")
    check "at $SMALL the square's corner is black and the mark's middle blue" "000000 0000FF" \
      "$corner $middle"
    check "the drawing at $DENSE: no blurred pixel, every canvas pixel where it belongs, sharp blocks" \
      "foreign 0 misplaced 0 uneven 0" \
      "$($PIXELS blocks "$SMALL_SHOT.rgb" "$SMALL_WIDTH" "$SHOT.rgb" "$SHOT_WIDTH" \
        "$BOX_X" "$BOX_Y" "$BOX_SIZE" "$SCALE")"
  fi
  stop "$DENSE"
}
