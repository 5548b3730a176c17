#!/usr/bin/env bash
# The installed programs, each started as the desktop menu starts it: by its entry's Exec
# command, looked up in PATH. Run by `scripts/package --install` and `--fresh` once the package
# is installed.
#   installed.sh [--root DIR] PROGRAM...
# With --root the package is installed in the system tree DIR, and each program runs chrooted
# there, on this machine's X server (an abstract socket, which the chroot shares).
# For each program: the command is the installed one, its window appears with its caption, the
# window's class is the entry's StartupWMClass (so a task switcher finds the entry and its icon),
# and a close request ends it with code 0.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

root=
if [ "${1:-}" == --root ]; then
  root=${2:?usage: installed.sh [--root DIR] PROGRAM...}
  shift 2
fi
[ $# -gt 0 ] || { echo "usage: installed.sh [--root DIR] PROGRAM..." >&2; exit 2; }
e2e_begin installed

declare -A caption=([Tavrel]="GUID Generator" [Mossick]="Interface Demo" [Pellit]="Graphics Demo")

start_xvfb
# What runs a command in the tree, with a clean environment as a new session there would have.
# chroot and env replace themselves with the command, so a process id is the program's.
in_root=()
[ -z "$root" ] || in_root=(chroot "$root" env -i DISPLAY="$DISPLAY" PATH=/usr/bin:/bin HOME=/root)

for program in "$@"; do
  entry=$root/usr/share/applications/io.github.counted_desktop.$program.desktop
  [ -f "$entry" ] || die "$entry is missing"
  exec_command=$(sed -n 's/^Exec=//p' "$entry")
  read -r -a words <<<"$exec_command"
  # shellcheck disable=SC2016  # $1 is the inner shell's
  check "$program: the entry's command is the installed program" "/usr/bin/$program" \
    "$("${in_root[@]}" sh -c 'command -v "$1"' sh "${words[0]}")"

  command=("${in_root[@]}" "${words[@]}")
  start_program "${command[0]}" "${caption[$program]}" "${command[@]:1}"
  check "$program: window class is the entry's StartupWMClass" \
    "\"$program\", \"$(sed -n 's/^StartupWMClass=//p' "$entry")\"" \
    "$(xprop -id "$WID" WM_CLASS | sed 's/^WM_CLASS(STRING) = //')"
  screenshot "installed-$program" >/dev/null
  close_window
  wait_exit
  check "$program: exit code after the close request" 0 "$EXIT_CODE"
done
e2e_end
