#!/usr/bin/env bash
# What assistive tools see of a program's real window, through AT-SPI on a private bus, and how
# its text box answers Alt with a letter.
#   accessible.sh BIN tavrel|mossick|pellit TOLD_TREE
#     TOLD_TREE   e2e_told_tree, which prints what the unit tests' table says tools must see
# The window is a dialog called by its caption; every control has a role and a name (buttons
# their caption without the &, with the accelerator as the shortcut); the focus starts at the
# first tab stop and follows Tab. In a text box, Alt with a letter types nothing and presses no
# button that lacks the letter.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

USAGE="usage: accessible.sh BIN tavrel|mossick|pellit TOLD_TREE"
BIN=${1:?$USAGE}
PROGRAM=${2:?$USAGE}
TOLD_TREE=${3:?$USAGE}
e2e_begin "accessible-$PROGRAM"

# Debian's Python: the one that has the AT-SPI bindings.
PYTHON=/usr/bin/python3
TREE=$(dirname "$0")/accessible-tree.py

case "$PROGRAM" in
  # The memo has the focus after one Tab; the letter is the first button's first, which has no &.
  tavrel) MEMO_X=200 MEMO_Y=100 ALT_LETTER=g ;;
  mossick) MEMO_X=240 MEMO_Y=120 ALT_LETTER=c ;;
  pellit) MEMO_X='' ALT_LETTER='' ;;
  *) die "unknown program '$PROGRAM'" ;;
esac

# The window and its controls as the unit tests' table has them (TOLD_TREE prints it), the focus
# on the first button, each program's first tab stop.
EXPECTED=$("$TOLD_TREE" "$PROGRAM" | awk '!done && /^    push button / { $0 = $0 " focused"; done = 1 } { print }') ||
  die "no table for $PROGRAM"
TITLE=$(sed -n 's/^  dialog "\(.*\)"$/\1/p' <<<"$EXPECTED")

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
