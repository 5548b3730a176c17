#!/usr/bin/env bash
# Tavrel's real window in a real X server.
#   tavrel.sh TAVREL presses   the button by Space, Enter and mouse: the box read back line by
#                              line, a line typed without Enter, a line ended by Shift+Enter,
#                              size and place, a screenshot, exit code after a click on the
#                              close box; under Wayland also a right click on the title bar,
#                              which asks for the compositor's window menu, and a compositor's
#                              maximise, three times, with the caret in the box: size and text stay
#   tavrel.sh TAVREL entries   text with every form of line end put in by Ctrl+V, Shift+Insert and
#                              the context menu's Paste: each a line of the box; Ctrl+Alt chords
#                              and Alt (also with Shift) with a letter change nothing, AltGr types
#   tavrel.sh TAVREL wm        under a window manager (jwm): size and place, frame and all; Alt+F4
#                              ends the program with code 0
#   tavrel.sh TAVREL openbox   the same under openbox
#   tavrel.sh TAVREL renamed   started through a link by another name: the program's title (its
#                              window class) is still its file's; a copy named .hidden has an
#                              empty class, as its title is empty
#   tavrel.sh TAVREL taskbar   a copy named XÉNA under a window manager with a task bar: what the
#                              task bar is given: one button, the form's, with the title "Xéna" as
#                              the Linux window's icon name (under Wine the caption); minimised,
#                              its button brings it back to keys
#   tavrel.sh TAVREL wayland   under a Wayland compositor (weston, headless): the application id,
#                              which desktops match to the desktop entry, is the entry's name; the
#                              compositor is told the window's one size as its smallest and largest
#   tavrel.sh TAVREL pasted    a no-break space, a vertical tab and a form feed pasted through the
#                              X clipboard read back through it as they were, in one line
set -uo pipefail
source "$(dirname "$0")/lib.sh"

TAVREL=${1:?usage: tavrel.sh TAVREL presses|entries|wm|openbox|renamed|taskbar|wayland|pasted}
CASE=${2:?usage: tavrel.sh TAVREL presses|entries|wm|openbox|renamed|taskbar|wayland|pasted}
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
  WESTON_ENV=(WAYLAND_DEBUG=server)
  start_xvfb
  start_program "$TAVREL" "GUID Generator"
  check_window_geometry 365 209
  # The button has the focus at start: Space and Enter press it.
  key space space Return Return
  for _ in 1 2 3 4 5; do press_by_mouse; done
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

  if _wayland; then
    # weston has no window menu to show.
    right_click_title_bar
    sync_program
    check "a right click on the title bar asks the compositor for its window menu" 1 \
      "$(grep -c 'xdg_toplevel[@#][0-9]*\.show_window_menu(' "$E2E_TMP/weston.log")"
    click $((MEMO_X + 20)) $((MEMO_Y + 20))
    check_maximise_kept 365 209
    read_box
    check_file "the text after the window was maximised" "$E2E_TMP/expected.txt" "$BOX"
  fi

  close_box
  wait_exit
  check "exit code after closing the window" 0 "$EXIT_CODE"
}

# Empties the box and leaves the caret in it.
clear_box() {
  click $((MEMO_X + 20)) $((MEMO_Y + 20))
  key ctrl+a Delete
}

# Wine turns a file's name and a key's character into Unicode through the locale's encoding, where
# Windows has Unicode for both: under Wine a test of either runs in a locale that holds them.
wine_in_utf8() { if [[ $TAVREL == *.exe ]]; then PROGRAM_ENV=(LC_ALL=C.UTF-8); fi; }

case_entries() {
  start_xvfb
  wine_in_utf8
  start_program "$TAVREL" "GUID Generator"
  # CR, LF, CR LF, the line separator and the paragraph separator.
  local pasted=$'a\rb\nc\r\nd\xe2\x80\xa8e\xe2\x80\xa9f' way last
  for way in ctrl+v shift+Insert menu; do
    clear_box
    set_clipboard "$pasted"
    if [ "$way" == menu ]; then
      xdotool click 3
      sync_program
      key p
    else
      key "$way"
    fi
    # The press's GUID follows the last pasted line, which the paste left open.
    press_by_mouse
    read_box
    last=$(tail -n 1 "$BOX")
    check "by $way: the GUID after the pasted lines is new" yes "$([[ $last =~ $GUID_RE ]] && echo yes || echo no)"
    printf 'a\nb\nc\nd\ne\nf\n%s' "$last" >"$E2E_TMP/expected.txt"
    check_file "by $way: every line end pasted is a line break, then the GUID" "$E2E_TMP/expected.txt" "$BOX"
  done

  # With Alt held too no Ctrl chord acts: nothing is selected, pasted, cut or moved over.
  clear_box
  type_text "hello"
  set_clipboard "clip"
  key ctrl+alt+a ctrl+alt+v ctrl+alt+x ctrl+alt+z ctrl+alt+Home ctrl+alt+Left ctrl+alt+Insert ctrl+alt+Tab \
    alt+shift+Insert alt+shift+Delete alt+x alt+shift+x
  type_text "X"
  read_box
  printf 'helloX' >"$E2E_TMP/expected.txt"
  check_file "Ctrl+Alt chords and Alt+letter leave the text and the caret as they are" "$E2E_TMP/expected.txt" "$BOX"

  # AltGr on a Polish keyboard types its letters; with Ctrl and Alt the letter types nothing here.
  setxkbmap -layout pl || die "could not switch to the Polish keyboard layout"
  clear_box
  type_text "hi"
  key ISO_Level3_Shift+a ISO_Level3_Shift+z
  read_box
  printf 'hi\xc4\x85\xc5\xbc' >"$E2E_TMP/expected.txt"
  check_file "AltGr with A and Z types their letters" "$E2E_TMP/expected.txt" "$BOX"

  close_window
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
  # A copy named ".hidden" has the empty title: the class is empty too, where Qt would take the
  # file's name; the instance stays the file's name, and the caption the form's.
  cp "$TAVREL" "$E2E_TMP/.hidden" || die "could not copy the program"
  start_program "$E2E_TMP/.hidden" "GUID Generator"
  check "window class of .hidden: its file's name and the empty title" '".hidden", ""' \
    "$(xprop -id "$WID" WM_CLASS | sed 's/^WM_CLASS(STRING) = //')"
  check "the caption of .hidden's window" "GUID Generator" "$(text_property "$WID" _NET_WM_NAME)"
  check "the icon name of .hidden's window: the empty title" "" "$(text_property "$WID" _NET_WM_ICON_NAME)"
  close_window
  wait_exit
  check "exit code of .hidden after closing the window" 0 "$EXIT_CODE"
}

# The value of a window's text property (UTF-8), without its quotes.
text_property() { LC_ALL=C.UTF-8 xprop -id "$1" -notype "$2" | sed -n 's/^[^"]*"\(.*\)"$/\1/p'; }

# shellcheck disable=SC2317  # run by poll
form_is() { [ "$(map_state "$WID")" == "$1" ]; }

# The title comes from a file name beyond ASCII: its characters after the first in lower case.
case_taskbar() {
  start_xvfb
  start_wm jwm-tasklist
  local copy=$E2E_TMP/XÉNA button
  [[ $TAVREL == *.exe ]] && copy+=.exe
  cp "$TAVREL" "$copy" || die "could not copy the program"
  wine_in_utf8
  start_program "$copy" "GUID Generator"
  check "the window's caption" "GUID Generator" "$(text_property "$WID" _NET_WM_NAME)"
  button=$(task_bar_windows)
  # One button, the form's own. Under Wine it reads the caption: Wine names an X window by its
  # Windows caption alone, and the task window, which shows the title on Windows, stays hidden
  # there. The Linux window gives the title as its icon name.
  check "the task-bar button is the form's" "$WID" "$button"
  if [ "$REALISATION" == win32 ]; then
    check "the task-bar button's text under Wine: the caption" "GUID Generator" \
      "$(text_property "$button" _NET_WM_NAME)"
  else
    check "the window's icon name: the title" "Xéna" "$(text_property "$WID" _NET_WM_ICON_NAME)"
  fi
  check "the window manager takes the form for the active window" "$WID" \
    "$(printf '%d' "$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')")"
  # Minimised as from a task bar's menu, then its button: the form is back and takes the keys.
  xdotool windowminimize "$button"
  poll 10 form_is IsUnMapped || die "the window was not hidden when minimised"
  xdotool mousemove 100 "$TASKBAR_Y" click 1
  poll 10 form_is IsViewable || die "the task-bar button did not bring the window back"
  sync_program
  key space
  read_box
  check_guid_lines 1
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

case_wayland() {
  command -v weston >/dev/null || die "weston is missing: scripts/setup installs it"
  # Stopped on the way out as a window manager is.
  weston --backend=headless-backend.so --socket=e2e-wayland --idle-time=0 >"$E2E_TMP/weston.log" 2>&1 &
  WM_PID=$!
  poll 20 test -S "$XDG_RUNTIME_DIR/e2e-wayland" || die "weston did not start within 20 s"
  # The protocol the program speaks, as libwayland prints it (object@id, or object#id in newer releases):
  # what the window asked to be called.
  WAYLAND_DISPLAY=e2e-wayland WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland \
    "$TAVREL" >/dev/null 2>"$E2E_TMP/protocol.txt" </dev/null &
  PROGRAM_PID=$!
  # shellcheck disable=SC2317  # run by poll
  asked() { grep -q 'xdg_toplevel[@#][0-9]*\.set_app_id(' "$E2E_TMP/protocol.txt"; }
  poll 30 asked || die "the window gave no application id within 30 s"
  check "application id: the desktop entry's name" '"io.github.counted_desktop.Tavrel"' \
    "$(sed -n 's/.*xdg_toplevel[@#][0-9]*\.set_app_id(\(.*\))$/\1/p' "$E2E_TMP/protocol.txt" | tail -n 1)"
  check "the window's title: its caption" '"GUID Generator"' \
    "$(sed -n 's/.*xdg_toplevel[@#][0-9]*\.set_title(\(.*\))$/\1/p' "$E2E_TMP/protocol.txt" | tail -n 1)"
  # What desktops read to offer no maximise (or, sway, to float the window): its one size, the
  # client area in the frame the window draws itself here, as its smallest and largest.
  # shellcheck disable=SC2317  # run by poll
  limits() {
    local request
    for request in set_min_size set_max_size; do
      sed -n "s/.*xdg_toplevel[@#][0-9]*\.$request(\(.*\))$/\1/p" "$E2E_TMP/protocol.txt" | tail -n 1
    done | tr '\n' ' '
  }
  # shellcheck disable=SC2317  # run by poll
  told() { [ "$(limits)" == "371, 242 371, 242 " ]; }
  poll 30 told
  check "the window's smallest and largest size, as the compositor is told them" "371, 242 371, 242 " "$(limits)"
}

case "$CASE" in
  presses) case_presses ;;
  entries) case_entries ;;
  wm) case_wm jwm ;;
  openbox) case_wm openbox ;;
  renamed) case_renamed ;;
  taskbar) case_taskbar ;;
  wayland) case_wayland ;;
  pasted) case_pasted ;;
  *) die "unknown case '$CASE'" ;;
esac
e2e_end
