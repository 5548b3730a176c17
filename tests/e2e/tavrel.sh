#!/usr/bin/env bash
# Tavrel's real window in a real X server.
#   tavrel.sh TAVREL presses   the button by Space, Enter and mouse: the box read back line by
#                              line, a line typed without Enter, a line ended by Shift+Enter,
#                              size and place, a screenshot, exit code after a click on the
#                              close box
#   tavrel.sh TAVREL wm        under a window manager (jwm): size and place, frame and all; Alt+F4
#                              ends the program with code 0
#   tavrel.sh TAVREL openbox   the same under openbox
#   tavrel.sh TAVREL renamed   started through a link by another name: the program's title (its
#                              window class) is still its file's
#   tavrel.sh TAVREL pasted    a no-break space, a vertical tab and a form feed pasted through the
#                              X clipboard read back through it as they were, in one line
set -uo pipefail
source "$(dirname "$0")/lib.sh"

TAVREL=${1:?usage: tavrel.sh TAVREL presses|wm|openbox|renamed|pasted}
CASE=${2:?usage: tavrel.sh TAVREL presses|wm|openbox|renamed|pasted}
e2e_begin "tavrel-$CASE"

BUTTON_X=8 BUTTON_Y=8 BUTTON_W=97 BUTTON_H=25
MEMO_X=120 MEMO_Y=8 MEMO_W=233 MEMO_H=193
# A new random GUID: upper-case hexadecimal, version digit 4, variant digit 8, 9, A or B.
GUID_RE='^\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\}$'

BOX=$E2E_TMP/box.txt
press_by_mouse() { click $((BUTTON_X + BUTTON_W / 2)) $((BUTTON_Y + BUTTON_H / 2)); }
read_box() { read_memo $((MEMO_X + MEMO_W / 2)) $((MEMO_Y + MEMO_H / 2)) >"$BOX" || : >"$BOX"; }

# Checks that the box holds COUNT lines, every one a distinct new GUID ended by a line break.
check_guid_lines() {
  local count=$1 line bad=0 n=0
  local -A seen=()
  while IFS= read -r line; do
    n=$((n + 1))
    if ! [[ $line =~ $GUID_RE ]]; then
      _e2e_log "line $n is not a new GUID: '$line' (${#line} characters)"
      bad=$((bad + 1))
    elif [ -n "${seen[$line]:-}" ]; then
      _e2e_log "line $n repeats line ${seen[$line]}: $line"
      bad=$((bad + 1))
    fi
    seen[$line]=$n
  done <"$BOX"
  check "lines in the box" "$count" "$n"
  check "lines that are not a distinct 38-character version-4 GUID" 0 "$bad"
  check "the text ends with a line break" 0a "$(tail -c 1 "$BOX" | od -An -tx1 | tr -d ' ')"
}

case_presses() {
  start_xvfb
  start_program "$TAVREL" "GUID Generator"
  check_window_geometry 365 209
  # The button has the focus at start: Space and Enter press it.
  key space space Return Return
  local i
  for i in 1 2 3 4 5; do press_by_mouse; done
  screenshot tavrel
  read_box
  check_guid_lines 9

  # A line typed without Enter stays open: the next GUID goes on a line of its own after it, and
  # no line break follows.
  local before
  before=$(cat "$BOX")
  click $((MEMO_X + 20)) $((MEMO_Y + 20))
  key ctrl+End
  type_text "typed"
  press_by_mouse
  screenshot tavrel-typed
  read_box
  local last
  last=$(tail -n 1 "$BOX")
  check "the GUID after a typed line is new" yes "$([[ $last =~ $GUID_RE ]] && echo yes || echo no)"
  printf '%s\ntyped\n%s' "$before" "$last" >"$E2E_TMP/expected.txt"
  check_file "typed line, a break, the GUID and no break after it" "$E2E_TMP/expected.txt" "$BOX"

  # Shift+Enter ends the open line as Enter does: the next GUID follows right after it, ended.
  click $((MEMO_X + 20)) $((MEMO_Y + 20))
  key ctrl+End shift+Return
  press_by_mouse
  read_box
  local after
  after=$(tail -n 1 "$BOX")
  check "the GUID after Shift+Enter is new" yes "$([[ $after =~ $GUID_RE ]] && echo yes || echo no)"
  printf '%s\ntyped\n%s\n%s\n' "$before" "$last" "$after" >"$E2E_TMP/expected.txt"
  check_file "a line ended by Shift+Enter, then the GUID and a break" "$E2E_TMP/expected.txt" "$BOX"

  close_box
  wait_exit
  check "exit code after closing the window" 0 "$EXIT_CODE"
}

case_wm() {
  start_xvfb
  start_wm "$1"
  start_program "$TAVREL" "GUID Generator"
  check_window_geometry 365 209
  # The program's own icon for the title bar and the task switcher; Qt hands the window manager
  # the embedded sizes up to 64 px.
  local sizes="16x16 32x32 64x64"
  # Wine hands the window manager the small and the large Windows icon.
  [ "$REALISATION" == win32 ] && sizes="16x16 32x32"
  check "window icon sizes" "$sizes" \
    "$(xprop -id "$WID" -notype _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' | sort -n | tr '\n' ' ' | sed 's/ $//')"
  press_by_mouse
  read_box
  check_guid_lines 1
  key alt+F4
  wait_exit
  check "exit code after Alt+F4" 0 "$EXIT_CODE"
}

# As a package might install it: a link by another name. The title is the file's, and Qt
# reports it as the window's class.
case_renamed() {
  start_xvfb
  ln -s "$TAVREL" "$E2E_TMP/guid-generator" || die "could not make the link"
  start_program "$E2E_TMP/guid-generator" "GUID Generator"
  check "window class: the title from the program's own file" '"Tavrel"' \
    "$(xprop -id "$WID" WM_CLASS | sed 's/.*= *"[^"]*", *//')"
  close_window
  wait_exit
  check "exit code after closing the window" 0 "$EXIT_CODE"
}

case_pasted() {
  start_xvfb
  start_program "$TAVREL" "GUID Generator"
  printf 'a\xc2\xa0b\vc\fd' >"$E2E_TMP/pasted.txt"
  xclip -quiet -selection clipboard -i "$E2E_TMP/pasted.txt" >/dev/null 2>&1 &
  local owner=$!
  poll 10 _clipboard_is "$(cat "$E2E_TMP/pasted.txt")" || die "could not place the text in the clipboard"
  click $((MEMO_X + 20)) $((MEMO_Y + 20))
  key ctrl+v
  sync_program
  _stop "$owner"
  press_by_mouse
  read_box
  # The pasted line stays open: the GUID follows on a line of its own.
  { cat "$E2E_TMP/pasted.txt" && printf '\n%s' "$(tail -n 1 "$BOX")"; } >"$E2E_TMP/expected.txt"
  check_file "the pasted characters, a break and the GUID" "$E2E_TMP/expected.txt" "$BOX"
  close_box
  wait_exit
  check "exit code after closing the window" 0 "$EXIT_CODE"
}

case "$CASE" in
  presses) case_presses ;;
  wm) case_wm jwm ;;
  openbox) case_wm openbox ;;
  renamed) case_renamed ;;
  pasted) case_pasted ;;
  *) die "unknown case '$CASE'" ;;
esac
e2e_end
