#!/usr/bin/env bash
# Pellit's real window in a real X server.
#   pellit.sh PELLIT mouse   a fresh run with every button clicked: the shapes' pixels after each
#                            step, nudges, Grow, Clear, size and place, the bevel, exit code after
#                            a click on the close box
#   pellit.sh PELLIT keys    the same run with every button pressed by its Alt+letter; two
#                            accelerators held: each one press
#   pellit.sh PELLIT quick   accelerators sent in quick bursts, also with Shift: each press acts
#                            once and at once; a mark nudged past the top edge is clipped to the
#                            paint box; Space held on a button is one press
#   pellit.sh PELLIT wm      under a window manager (jwm): size and place, frame and all; a click
#                            and an accelerator draw, Alt+F4 ends the program with code 0
#   pellit.sh PELLIT openbox the same under openbox
#   pellit.sh PELLIT maximise [jwm|openbox]   the fixed-size window cannot be maximised: the window
#                            manager offers no maximise and a maximise request leaves size, place
#                            and drawing; without a manager argument, under Wayland (E2E_SESSION),
#                            the title bar offers the close box alone, a double click on it leaves
#                            them too, and dragging it moves the window
#
# The test keeps its own model of the shapes (the generator is re-computed here) and, after each
# step, compares every pixel of the paint box with it, besides spot checks of each shape's
# corners, edges, inside and the pixels just outside.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

PELLIT=${1:?usage: pellit.sh PELLIT mouse|keys|quick|wm|openbox|maximise}
CASE=${2:?usage: pellit.sh PELLIT mouse|keys|quick|wm|openbox|maximise}
e2e_begin "pellit-$CASE"

BLACK=000000 BLUE=0000FF
BOX_X=128 BOX_Y=16 BOX_SIZE=273
BEVEL_X=120 BEVEL_Y=8 BEVEL_SIZE=289
BUTTON_X=8 BUTTON_W=89 BUTTON_H=25
declare -A TOP=([NewSquare]=8 [NewMark]=40 [Clear]=72 [NudgeLeft]=120 [NudgeRight]=152
  [NudgeUp]=184 [NudgeDown]=216 [Grow]=264)
declare -A LETTER=([NewSquare]=s [NewMark]=m [Clear]=c [NudgeLeft]=l [NudgeRight]=r
  [NudgeUp]=u [NudgeDown]=d [Grow]=g)

# --- The model: the shapes in creation order, "square X Y W H" or "mark X Y", and the generator.

SHAPES=()
GEN_STATE=0
random_below() {
  GEN_STATE=$(((GEN_STATE * 134775813 + 1) & 0xFFFFFFFF))
  DRAWN=$(((GEN_STATE * $1) >> 32))
}

move_all() {
  local i kind x y rest
  for i in "${!SHAPES[@]}"; do
    read -r kind x y rest <<<"${SHAPES[i]}"
    SHAPES[i]="$kind $((x + $1)) $((y + $2))${rest:+ $rest}"
  done
}

grow_all() {
  local i kind x y w h
  for i in "${!SHAPES[@]}"; do
    read -r kind x y w h <<<"${SHAPES[i]}"
    [ "$kind" == square ] && SHAPES[i]="square $x $y $((w + 1)) $((h + 1))"
  done
}

# What one press of the button does to the model.
apply() {
  local x y w h
  case $1 in
    NewSquare)
      random_below 20; h=$((DRAWN + 40))
      random_below 20; w=$((DRAWN + 40))
      random_below 200; y=$((DRAWN + 10))
      random_below 200; x=$((DRAWN + 10))
      SHAPES+=("square $x $y $w $h") ;;
    NewMark)
      random_below 200; y=$((DRAWN + 10))
      random_below 200; x=$((DRAWN + 10))
      SHAPES+=("mark $x $y") ;;
    Clear) SHAPES=() ;;
    NudgeLeft) move_all -1 0 ;;
    NudgeRight) move_all 1 0 ;;
    NudgeUp) move_all 0 -1 ;;
    NudgeDown) move_all 0 1 ;;
    Grow) grow_all ;;
    *) die "unknown button $1" ;;
  esac
}

shapes_text() { local IFS='|'; echo "${SHAPES[*]}"; }

# --- Pressing the buttons: by mouse in the middle of the button, or by Alt and its letter.

press_by_mouse() { click $((BUTTON_X + BUTTON_W / 2)) $((TOP[$1] + BUTTON_H / 2)); apply "$1"; }
hold() { xdotool keydown "$1" && sleep 1 && xdotool keyup "$1"; }
# The cases that hold keys need them to repeat as a user's keyboard does.
case "$CASE" in keys | quick) export E2E_KEY_REPEAT=on ;; esac
press_by_key() { key "alt+${LETTER[$1]}"; apply "$1"; }
press() {
  local b
  for b in "$@"; do
    if [ "$CASE" == mouse ]; then press_by_mouse "$b"; else press_by_key "$b"; fi
  done
}

# --- Reading the screen. Paint-box coordinates; the window adds (BOX_X, BOX_Y).

name_of() { local name; name_to name "$1"; echo "$name"; }
# name_to VAR COLOUR: the colour's name into VAR (no subshell: hundreds are named per step).
name_to() {
  case $2 in
    "$BLACK") printf -v "$1" black ;;
    "$BLUE") printf -v "$1" blue ;;
    "$FACE") printf -v "$1" face ;;
    *) printf -v "$1" '#%s' "$2" ;;
  esac
}

in_box() { [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ "$1" -lt $BOX_SIZE ] && [ "$2" -lt $BOX_SIZE ]; }

# spots KIND X,Y...: prints "X,Y=KIND" for each point inside the box, as expected and as seen.
EXPECTED_SPOTS='' ACTUAL_SPOTS=''
spots() {
  local kind=$1 p colour
  shift
  for p in "$@"; do
    in_box "${p%,*}" "${p#*,}" || continue
    EXPECTED_SPOTS+="$p=$kind "
    pixel_to colour $((BOX_X + ${p%,*})) $((BOX_Y + ${p#*,}))
    name_to colour "$colour"
    ACTUAL_SPOTS+="$p=$colour "
  done
}

# Corners and edges black, the inside face, and the pixels just past each edge untouched.
check_square_spots() {
  local x=$1 y=$2 w=$3 h=$4 r=$(($1 + $3 - 1)) b=$(($2 + $4 - 1)) mx=$(($1 + $3 / 2)) my=$(($2 + $4 / 2))
  EXPECTED_SPOTS='' ACTUAL_SPOTS=''
  spots black "$x,$y" "$r,$y" "$x,$b" "$r,$b" "$mx,$y" "$mx,$b" "$x,$my" "$r,$my"
  spots face "$((x + 1)),$((y + 1))" "$((r - 1)),$((b - 1))" "$mx,$my"
  spots face "$((x - 1)),$my" "$((r + 1)),$my" "$mx,$((y - 1))" "$mx,$((b + 1))" \
    "$((x - 1)),$((y - 1))" "$((r + 1)),$((b + 1))" "$((r + 1)),$y" "$x,$((b + 1))"
  check "$STEP: square at $x,$y, $w wide, $h high: outline, inside and just outside" \
    "$EXPECTED_SPOTS" "$ACTUAL_SPOTS"
}

# The nine pixels of the cross blue; its gaps and the points one past each arm untouched.
check_mark_spots() {
  local x=$1 y=$2 k
  EXPECTED_SPOTS='' ACTUAL_SPOTS=''
  for k in -2 -1 0 1 2; do spots blue "$((x + k)),$((y + k))"; done
  for k in -2 -1 1 2; do spots blue "$((x + k)),$((y - k))"; done
  spots face "$((x + 3)),$((y + 3))" "$((x + 3)),$((y - 3))" "$((x - 3)),$((y - 3))" "$((x - 3)),$((y + 3))" \
    "$((x + 1)),$y" "$x,$((y + 1))" "$((x - 1)),$y" "$x,$((y - 1))"
  check "$STEP: mark at $x,$y: the 9 pixels of the cross and nothing around them" \
    "$EXPECTED_SPOTS" "$ACTUAL_SPOTS"
}

# The paint box as the model says it looks: one RRGGBB a line, row by row. Shapes are drawn in
# creation order, a square filling its inside with the face colour, all clipped to the box.
render_model() {
  { [ ${#SHAPES[@]} -eq 0 ] || printf '%s\n' "${SHAPES[@]}"; } |
    awk -v size="$BOX_SIZE" -v face="$FACE" -v black="$BLACK" -v blue="$BLUE" '
      function put(x, y, c) { if (x >= 0 && y >= 0 && x < size && y < size) px[y * size + x] = c }
      $1 == "square" {
        for (y = $3; y < $3 + $5; y++)
          for (x = $2; x < $2 + $4; x++)
            put(x, y, (x == $2 || x == $2 + $4 - 1 || y == $3 || y == $3 + $5 - 1) ? black : face)
      }
      $1 == "mark" { for (k = -2; k <= 2; k++) { put($2 + k, $3 + k, blue); put($2 + k, $3 - k, blue) } }
      END { for (i = 0; i < size * size; i++) print ((i in px) ? px[i] : face) }'
}

check_whole_box() {
  render_model >"$E2E_TMP/expected.hex"
  /usr/bin/convert "$SHOT" -crop "${BOX_SIZE}x${BOX_SIZE}+$BOX_X+$BOX_Y" +repage -depth 8 rgb:- |
    od -A n -v -t x1 -w3 | tr -d ' ' | tr a-f A-F >"$E2E_TMP/actual.hex"
  local differ
  differ=$(paste -d ' ' "$E2E_TMP/expected.hex" "$E2E_TMP/actual.hex" | awk -v size=$BOX_SIZE '
    $1 != $2 { if (++n <= 10) printf "  at %d,%d expected %s, got %s\n", (NR - 1) % size, int((NR - 1) / size), $1, $2 > "/dev/stderr" }
    END { print n + 0 + (NR != size * size) }')
  check "$STEP: every pixel of the paint box as the shapes say (${#SHAPES[@]} shapes)" 0 "$differ"
}

# After the step called $1: a screenshot, every shape's spot checks, then the whole box.
check_screen() {
  STEP=$1
  screenshot "pellit-$CASE-$STEP" >/dev/null
  local kind x y w h s
  for s in "${SHAPES[@]}"; do
    read -r kind x y w h <<<"$s"
    if [ "$kind" == square ]; then check_square_spots "$x" "$y" "$w" "$h"; else check_mark_spots "$x" "$y"; fi
  done
  check_whole_box
}

one_line() { tr '\n' ' ' | sed 's/ $//'; }

# The sunken frame: shadow along the top and left, highlight along the bottom and right (corners
# left out); between it and the paint box a margin of 7 pixels in the face colour on every side.
check_frame() {
  local in=$((BEVEL_SIZE - 2)) far=$((BEVEL_SIZE - 1))
  local top left bottom right
  top=$(colours_in $((BEVEL_X + 1)) $BEVEL_Y $in 1 | one_line)
  left=$(colours_in $BEVEL_X $((BEVEL_Y + 1)) 1 $in | one_line)
  bottom=$(colours_in $((BEVEL_X + 1)) $((BEVEL_Y + far)) $in 1 | one_line)
  right=$(colours_in $((BEVEL_X + far)) $((BEVEL_Y + 1)) 1 $in | one_line)
  check "$STEP: bevel top and left edges in the shadow colour" "$SHADOW $SHADOW" "$top $left"
  check "$STEP: bevel bottom and right edges in the highlight colour" "$HIGHLIGHT $HIGHLIGHT" "$bottom $right"
  check "$STEP: the sunken frame's top-left differs from its bottom-right" yes "$([ "$top" != "$bottom" ] && echo yes)"
  local margin=$((BOX_X - BEVEL_X - 1)) span=$((BEVEL_SIZE - 2))
  check "$STEP: the margin between the bevel and the paint box is plain face on all four sides" \
    "$FACE $FACE $FACE $FACE" \
    "$(colours_in $((BEVEL_X + 1)) $((BEVEL_Y + 1)) $span $margin | one_line) $(colours_in $((BEVEL_X + 1)) $((BOX_Y + BOX_SIZE)) $span $margin | one_line) $(colours_in $((BEVEL_X + 1)) $((BEVEL_Y + 1)) $margin $span | one_line) $(colours_in $((BOX_X + BOX_SIZE)) $((BEVEL_Y + 1)) $margin $span | one_line)"
}

check_only_face() {
  check "$STEP: the paint box shows only the face colour" "$FACE" \
    "$(colours_in $BOX_X $BOX_Y $BOX_SIZE $BOX_SIZE | one_line)"
}

# The button face, shadow and highlight colours are the realisation's: known once it runs.
start_pellit() {
  start_program "$PELLIT" "Graphics Demo"
  FACE=$FACE_COLOUR SHADOW=$SHADOW_COLOUR HIGHLIGHT=$HIGHLIGHT_COLOUR
}

# By the close box (the argument "box"), or by the close request a window manager sends.
close_and_check_exit() {
  if [ "${1:-}" == box ]; then close_box; else close_window; fi
  wait_exit
  check "exit code after closing the window" 0 "$EXIT_CODE"
}

# --- The cases.

# A fresh run through every button, by mouse or by accelerator.
case_presses() {
  start_xvfb
  start_pellit
  check_window_geometry 421 307
  STEP=start
  screenshot "pellit-$CASE-start" >/dev/null
  check "window colour between the buttons and the bevel" "face face face" \
    "$(for at in "108 150" "50 104" "2 2"; do name_of "$(pixel "${at% *}" "${at#* }")"; done | one_line)"
  check_frame
  check_only_face

  press NewSquare
  check "a fresh run's first square" "square 50 182 40 40" "$(shapes_text)"
  check_screen first-square
  press NewMark
  check_screen square-and-mark
  press NewSquare
  check "a fresh run's square, mark, square" "square 50 182 40 40|mark 144 64|square 95 84 43 46" "$(shapes_text)"
  check_screen two-squares-and-mark

  press NudgeRight NudgeRight NudgeDown
  check_screen right-twice-down-once
  press NudgeLeft NudgeUp NudgeUp
  check "after the nudges every shape is one right and one up of where it was made" \
    "square 51 181 40 40|mark 145 63|square 96 83 43 46" "$(shapes_text)"
  check_screen left-once-up-twice

  press Grow
  check "Grow widens and heightens only the squares, from a fixed top-left" \
    "square 51 181 41 41|mark 145 63|square 96 83 44 47" "$(shapes_text)"
  check_screen grown
  press NewMark
  check_screen two-of-each-grown
  check_frame

  # An accelerator held for a second, long past the key's repeat delay, is one press.
  if [ "$CASE" == keys ]; then
    hold alt+r; apply NudgeRight
    hold alt+shift+r; apply NudgeRight
    check_screen held
  fi

  press Clear
  check_screen cleared
  check_only_face

  # Clearing does not reset the generator: the next square is new, not the first one again.
  press NewSquare
  check_screen square-after-clear
  check "the square after Clear is not the fresh run's first" yes \
    "$([ "$(shapes_text)" != "square 50 182 40 40" ] && [ "$(pixel $((BOX_X + 50)) $((BOX_Y + 182)))" != "$BLACK" ] && echo yes)"

  if [ "$CASE" == mouse ]; then close_and_check_exit box; else close_and_check_exit; fi
}

# Bursts of accelerators 30 ms apart: every press acts once, before the next event is read. The
# square made last shows that exactly three marks were made before it.
case_quick() {
  start_xvfb
  start_pellit
  E2E_KEY_DELAY=30
  key alt+m alt+m alt+m
  apply NewMark; apply NewMark; apply NewMark
  sync_program
  check "a fresh run's first mark" "mark 16 10" "${SHAPES[0]}"
  check_screen three-marks

  # Twelve up: the first mark's centre goes to y -2; of it only row 0 shows, nothing above it.
  local i keys=()
  for i in $(seq 12); do keys+=(alt+u); apply NudgeUp; done
  key "${keys[@]}"
  sync_program
  check_screen up-twelve
  check_frame
  keys=()
  for i in $(seq 12); do keys+=(alt+d); apply NudgeDown; done
  key "${keys[@]}"
  sync_program
  check "twelve down bring the marks back" "mark 16 10" "${SHAPES[0]}"
  check_screen down-twelve

  key alt+s alt+g alt+g
  apply NewSquare; apply Grow; apply Grow
  sync_program
  check_screen square-grown-twice

  # With Shift held too each press acts the same; Ctrl+Alt, which is AltGr on Windows, is none.
  key alt+shift+m ctrl+alt+m alt+shift+m alt+shift+g ctrl+alt+g
  apply NewMark; apply NewMark; apply Grow
  sync_program
  check_screen shifted-accelerators

  # Space held on the focused button is one press, when it is let go (X11 sends a held key as
  # releases and presses).
  key Tab Tab Tab Tab
  hold space; apply NudgeRight
  check_screen space-held
  close_and_check_exit
}

case_wm() {
  start_xvfb
  start_wm "$1"
  start_pellit
  check_window_geometry 421 307
  press_by_mouse NewSquare
  press_by_key NewMark
  sync_program
  check_screen click-and-accelerator
  key alt+F4
  wait_exit
  check "exit code after Alt+F4" 0 "$EXIT_CODE"
}

case_maximise() {
  start_xvfb
  [ -z "${1:-}" ] || start_wm "$1"
  start_pellit
  press_by_mouse NewSquare
  press_by_key NewMark
  screenshot "pellit-$CASE-before" >/dev/null
  local before=$E2E_TMP/before.rgb place
  cp "$SHOT.rgb" "$before"
  window_geometry
  place="$WIN_X,$WIN_Y"
  if ! _wayland; then
    local actions
    actions=$(xprop -id "$WID" _NET_WM_ALLOWED_ACTIONS)
    check "the window manager tells what the window allows" yes \
      "$(grep -q _NET_WM_ACTION_CLOSE <<<"$actions" && echo yes)"
    check "the window manager offers no maximise" "" "$(grep -o '_NET_WM_ACTION_MAXIMIZE_[A-Z]*' <<<"$actions")"
  fi
  maximise_window
  sync_program
  _alive "$PROGRAM_PID" || die "the program ended when its window was maximised"
  # Where the window was first put is another test's: only that it stays there is this one's.
  window_geometry
  check "the client size stays" 421x307 "${WIN_W}x$WIN_H"
  check "the window stays where it was" "$place" "$WIN_X,$WIN_Y"
  check_screen maximised
  check_frame
  check "the whole window looks as before" same "$(cmp -s "$before" "$SHOT.rgb" && echo same)"
  if _wayland; then
    check_window_geometry 421 307
    move_window_by_title_bar 40 -30
    sync_program
    window_geometry
    check "dragging the title bar moves the window" "$((${place%,*} + 40)),$((${place#*,} - 30))" "$WIN_X,$WIN_Y"
    check_screen moved
    check "the moved window looks as before" same "$(cmp -s "$before" "$SHOT.rgb" && echo same)"
  fi
  close_and_check_exit box
}

case "$CASE" in
  mouse | keys) case_presses ;;
  quick) case_quick ;;
  wm) case_wm jwm ;;
  openbox) case_wm openbox ;;
  maximise) CASE=maximise${3:+-$3} case_maximise "${3:-}" ;;
  *) die "unknown case '$CASE'" ;;
esac
e2e_end
