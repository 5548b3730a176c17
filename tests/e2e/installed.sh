#!/usr/bin/env bash
# The installed programs, each started as the desktop menu starts it: by its entry's Exec
# command, looked up in PATH. Run by `scripts/package --install` once the package is installed.
#   installed.sh APPLICATIONS_DIR PROGRAM...
# For each program: the command is the installed one, its window appears with its caption, the
# window's class is the entry's StartupWMClass (so a task switcher finds the entry and its icon),
# and a close request ends it with code 0.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

APPS=${1:?usage: installed.sh APPLICATIONS_DIR PROGRAM...}
shift
e2e_begin installed

declare -A caption=([Tavrel]="GUID Generator" [Mossick]="Interface Demo" [Pellit]="Graphics Demo")

start_xvfb
for program in "$@"; do
  entry=$APPS/io.github.counted_desktop.$program.desktop
  [ -f "$entry" ] || die "$entry is missing"
  exec_command=$(sed -n 's/^Exec=//p' "$entry")
  read -r -a words <<<"$exec_command"
  check "$program: the entry's command is the installed program" "/usr/bin/$program" \
    "$(command -v "${words[0]}")"

  start_program "${words[0]}" "${caption[$program]}" "${words[@]:1}"
  check "$program: window class is the entry's StartupWMClass" \
    "\"$program\", \"$(sed -n 's/^StartupWMClass=//p' "$entry")\"" \
    "$(xprop -id "$WID" WM_CLASS | sed 's/^WM_CLASS(STRING) = //')"
  screenshot "installed-$program" >/dev/null
  close_window
  wait_exit
  check "$program: exit code after the close request" 0 "$EXIT_CODE"
done
e2e_end
