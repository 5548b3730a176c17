#!/usr/bin/env bash
# What assistive tools see of a program's real window, through AT-SPI on a private bus, and how
# its text box answers Alt with a letter.
#   accessible.sh BIN tavrel|mossick|pellit
# The window is a dialog called by its caption; every control has a role and a name (buttons
# their caption without the &, with the accelerator as the shortcut); the focus starts at the
# first tab stop and follows Tab. In a text box, Alt with a letter types nothing and presses no
# button that lacks the letter.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

BIN=${1:?usage: accessible.sh BIN tavrel|mossick|pellit}
PROGRAM=${2:?usage: accessible.sh BIN tavrel|mossick|pellit}
e2e_begin "accessible-$PROGRAM"

# Debian's Python: the one that has the AT-SPI bindings.
PYTHON=/usr/bin/python3
TREE=$(dirname "$0")/accessible-tree.py

case "$PROGRAM" in
  tavrel)
    TITLE="GUID Generator"
    read -r -d '' EXPECTED <<'EOF_TREE'
application "Tavrel"
  dialog "GUID Generator"
    push button "Generate GUID" focused
    text "GUIDs"
EOF_TREE
    # The memo has the focus after one Tab; the letter is the button's first, which has no &.
    MEMO_X=200 MEMO_Y=100 ALT_LETTER=g
    ;;
  mossick)
    TITLE="Interface Demo"
    read -r -d '' EXPECTED <<'EOF_TREE'
application "Mossick"
  dialog "Interface Demo"
    push button "Create as Object" focused
    text "Log"
    push button "Create as Interface"
    push button "Explicit Destroy"
    push button "Function Call"
    push button "Function Call - Const"
EOF_TREE
    MEMO_X=240 MEMO_Y=120 ALT_LETTER=c
    ;;
  pellit)
    TITLE="Graphics Demo"
    read -r -d '' EXPECTED <<'EOF_TREE'
application "Pellit"
  dialog "Graphics Demo"
    image "Drawing"
    push button "New Square" Alt+S focused
    push button "New Mark" Alt+M
    push button "Clear" Alt+C
    push button "Nudge Left" Alt+L
    push button "Nudge Right" Alt+R
    push button "Nudge Up" Alt+U
    push button "Nudge Down" Alt+D
    push button "Grow" Alt+G
EOF_TREE
    MEMO_X='' ALT_LETTER=''
    ;;
  *) die "unknown program '$PROGRAM'" ;;
esac

accessible_tree() {
  "$PYTHON" "$TREE" "$PROGRAM_PID" 2>"$E2E_TMP/tree.log" || die "no tree: $(cat "$E2E_TMP/tree.log")"
}

# The expected tree with the focus moved on to the next control.
focus_on_next() {
  awk 'moving && /^    / { $0 = $0 " focused"; moving = 0 }
       / focused$/ && !done { sub(/ focused$/, ""); moving = done = 1 }
       { print }' <<<"$1"
}

start_xvfb
start_accessibility_bus
start_program "$BIN" "$TITLE"

check "what assistive tools see of the window" "$EXPECTED" "$(accessible_tree)"

key Tab
sync_program
check "the focus, as tools see it, follows Tab" "$(focus_on_next "$EXPECTED")" "$(accessible_tree)"

if [ -n "$MEMO_X" ]; then
  click "$MEMO_X" "$MEMO_Y"
  type_text "ab"
  key "alt+$ALT_LETTER" alt+z
  type_text "c"
  sync_program
  read_memo "$MEMO_X" "$MEMO_Y" >"$E2E_TMP/memo" || die "nothing to read from the text box"
  check "Alt with a letter in the text box types nothing and presses nothing" "abc" "$(cat "$E2E_TMP/memo")"
fi

close_window
wait_exit
check "exit code after closing the window" 0 "$EXIT_CODE"
e2e_end
