#!/usr/bin/env bash
# Mossick's real window in a real X server.
#   mossick.sh MOSSICK mouse      the five buttons by mouse: transcripts, repeats, typed text,
#                                 size, place, colours, exit code after a click on the close box;
#                                 under Wayland also a compositor's maximise, three times, with
#                                 the caret in the log: the size stays
#   mossick.sh MOSSICK keyboard   the tab order, and buttons pressed with Space
#   mossick.sh MOSSICK wm         under a window manager (jwm): size and place, frame and all;
#                                 Alt+F4 ends the program with code 0
#   mossick.sh MOSSICK openbox    the same under openbox
set -uo pipefail
source "$(dirname "$0")/lib.sh"

MOSSICK=${1:?usage: mossick.sh MOSSICK mouse|keyboard|wm|openbox}
CASE=${2:?usage: mossick.sh MOSSICK mouse|keyboard|wm|openbox}
e2e_begin "mossick-$CASE"

MEMO_X=160 MEMO_Y=8 MEMO_W=177 MEMO_H=241
BUTTON_X=8 BUTTON_W=129 BUTTON_H=25

# Button tops, in tab order, and the lines one click appends. Each line of the log ends with a
# line break, so the text of a log is its lines, each followed by "\n".
BUTTONS=(AsObject AsInterface ExplicitDestroy Function ConstFunction)
declare -A TOP=([AsObject]=8 [AsInterface]=40 [ExplicitDestroy]=80 [Function]=120 [ConstFunction]=152)
declare -A LINES
LINES[AsObject]='The integer is 12
TFormattedInteger.Destroy
End of Procedure
'
# shellcheck disable=SC2016  # "$0601" is the log's hex text, not an expansion
LINES[AsInterface]='The hex integer is $0601
End of Procedure

TFormattedHexInteger.Destroy
TFormattedInteger.Destroy'
LINES[ExplicitDestroy]='The integer is 3
TFormattedInteger.Destroy
End of Procedure
'
LINES[Function]='TFormattedInteger.GetName
TFormattedInteger.Destroy
TFormattedHexInteger.GetName
End of Procedure

TFormattedHexInteger.Destroy
TFormattedInteger.Destroy'
LINES[ConstFunction]='TFormattedInteger.GetName
TFormattedInteger.Destroy
End of Procedure
'

EXPECTED=$E2E_TMP/expected.txt
ACTUAL=$E2E_TMP/actual.txt
: >"$EXPECTED"
expect() { printf '%s\n' "$@" >>"$EXPECTED"; }
expect_click() { expect "${LINES[$1]}"; }
click_button() { click $((BUTTON_X + BUTTON_W / 2)) $((TOP[$1] + BUTTON_H / 2)); }
check_log() {
  read_memo $((MEMO_X + MEMO_W / 2)) $((MEMO_Y + MEMO_H / 2)) >"$ACTUAL" || : >"$ACTUAL"
  check_file "$1" "$EXPECTED" "$ACTUAL"
}

check_start_screen() {
  screenshot "mossick-start"
  check "window background between the controls" "bg bg bg bg bg bg" \
    "$(for at in "2 2" "150 128" "8 200" "340 252" "100 36" "100 72"; do kind_at "${at% *}" "${at#* }"; done | tr '\n' ' ' | sed 's/ $//')"
  # The log starts empty: its inside is white and nothing else.
  check "empty log is plain white" FFFFFF "$(colours_in $((MEMO_X + 2)) $((MEMO_Y + 2)) $((MEMO_W - 4)) $((MEMO_H - 4)) | tr '\n' ' ' | sed 's/ $//')"
}

# What a pixel is, by its colour: the window background, white, a light grey (a shaded face), a
# grey line (outline, border), or dark (text).
kind_at() {
  local hex
  hex=$(pixel "$1" "$2")
  local r=$((16#${hex:0:2})) g=$((16#${hex:2:2})) b=$((16#${hex:4:2}))
  if [ "$hex" == "$FACE_COLOUR" ]; then echo bg
  elif [ "$hex" == FFFFFF ]; then echo white
  elif [ "$r" -ne "$g" ] || [ "$g" -ne "$b" ]; then echo "colour#$hex"
  elif [ "$r" -ge 224 ]; then echo light
  elif [ "$r" -ge 96 ]; then echo line
  else echo dark
  fi
}

# The pixels just outside a control's layout rectangle, then on its four edges, then inside.
# LEFT TOP WIDTH HEIGHT INSIDE_X INSIDE_Y; the outside and edge points sit at a third of each side.
kinds_around() {
  local l=$1 t=$2 w=$3 h=$4 x=$(($1 + $3 / 3)) y=$(($2 + $4 / 3))
  echo "outside: $(kind_at $((l - 1)) "$y") $(kind_at $((l + w)) "$y") $(kind_at "$x" $((t - 1))) $(kind_at "$x" $((t + h)))" \
    "edges: $(kind_at "$l" "$y") $(kind_at $((l + w - 1)) "$y") $(kind_at "$x" "$t") $(kind_at "$x" $((t + h - 1)))" \
    "inside: $(kind_at "$5" "$6")"
}

check_layout_pixels() {
  # Qt's Fusion style outlines a button and shades its face; Windows' raised button is lit on the
  # left and top and dark on the right and bottom, and its sunken text box the other way round.
  local button="outside: bg bg bg bg edges: line line line line inside: light"
  local memo="outside: bg bg bg bg edges: line line line line inside: white"
  if [ "$REALISATION" == win32 ]; then
    button="outside: bg bg bg bg edges: white line white line inside: bg"
    memo="outside: bg bg bg bg edges: line white line white inside: white"
  fi
  local b
  for b in "${BUTTONS[@]}"; do
    check "$b: edges on the layout rectangle, the face inside" "$button" \
      "$(kinds_around $BUTTON_X "${TOP[$b]}" $BUTTON_W $BUTTON_H $((BUTTON_X + 4)) $((TOP[$b] + BUTTON_H / 2)))"
  done
  check "log: border on the layout rectangle, white inside" "$memo" \
    "$(kinds_around $MEMO_X $MEMO_Y $MEMO_W $MEMO_H $((MEMO_X + MEMO_W - 4)) $((MEMO_Y + MEMO_H / 2)))"
  # The text is dark on white; lines end short of the right margin, so the strip there stays white.
  check "the log shows dark text" yes "$(colours_in $((MEMO_X + 2)) $((MEMO_Y + 2)) 100 $((MEMO_H - 4)) | grep -q -E '^[0-5][0-9A-F]([0-5][0-9A-F]){2}$' && echo yes)"
  check "right margin of the log is white" FFFFFF "$(colours_in $((MEMO_X + MEMO_W - 5)) $((MEMO_Y + 2)) 3 $((MEMO_H - 4)) | tr '\n' ' ' | sed 's/ $//')"
}

# By the close box (the argument "box"), or by the close request a window manager sends.
close_and_check_exit() {
  if [ "${1:-}" == box ]; then close_box; else close_window; fi
  wait_exit
  check "exit code after closing the window" 0 "$EXIT_CODE"
}

case_mouse() {
  start_xvfb
  start_program "$MOSSICK" "Interface Demo"
  check_window_geometry 347 255
  check_start_screen

  local b
  for b in "${BUTTONS[@]}"; do
    click_button "$b"
    expect_click "$b"
  done
  screenshot mossick
  check_layout_pixels
  check_log "one click on each button, top to bottom: the 24 lines"

  click_button Function
  expect_click Function
  check_log "a second Function Call appends its 7 lines again"

  # Typed text stays; the next transcript starts on a line of its own after it.
  click $((MEMO_X + 20)) $((MEMO_Y + 20))
  key ctrl+End
  type_text "typed by hand"
  click_button AsObject
  expect "typed by hand"
  expect_click AsObject
  check_log "text typed into the log is kept and the lines follow it"

  if _wayland; then
    click $((MEMO_X + 20)) $((MEMO_Y + 20))
    check_maximise_kept 347 255
  fi

  close_and_check_exit box
}

case_keyboard() {
  start_xvfb
  start_program "$MOSSICK" "Interface Demo"
  # The first button has the focus at start; Tab goes to the log second, then down the buttons.
  key space
  expect_click AsObject
  key Tab
  type_text "x"
  expect x
  key Tab space
  expect_click AsInterface
  key Tab Tab Tab space
  expect_click ConstFunction
  key shift+Tab space
  expect_click Function
  # Past the last button the focus wraps round to the first.
  key Tab Tab space
  expect_click AsObject
  check_log "buttons pressed with Space in tab order, the log second"
  close_and_check_exit
}

case_wm() {
  start_xvfb
  start_wm "$1"
  start_program "$MOSSICK" "Interface Demo"
  check_window_geometry 347 255
  click_button ExplicitDestroy
  expect_click ExplicitDestroy
  check_log "the window works under a window manager"
  key alt+F4
  wait_exit
  check "exit code after Alt+F4" 0 "$EXIT_CODE"
}

case "$CASE" in
  mouse) case_mouse ;;
  keyboard) case_keyboard ;;
  wm) case_wm jwm ;;
  openbox) case_wm openbox ;;
  *) die "unknown case '$CASE'" ;;
esac
e2e_end
