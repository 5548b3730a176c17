#!/usr/bin/env bash
# Each program in every kind of locale: none at all, C and POSIX, C.UTF-8, a UTF-8 locale, one
# whose character type is not UTF-8, and Turkish, whose i and I are not each other's cases. In
# each it shows its window, prints nothing and ends with 0 on a close request. Under Wine the
# .exe files alike. The choice of locale is one for the three programs, made as each starts, so
# each locale starts one program, in turn: every program and every locale are seen, and a test
# costs seven starts, not twenty-one.
#   locales.sh MOSSICK PELLIT TAVREL
# E2E_LOCALES names the folder the locales a system may lack are made in once (localedef, from
# the sources of Debian's locales package), seen by the programs through LOCPATH.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

[ $# -eq 3 ] || { echo "usage: locales.sh MOSSICK PELLIT TAVREL" >&2; exit 2; }
programs=("$1" "$2" "$3")
titles=("Interface Demo" "Graphics Demo" "GUID Generator")
e2e_begin "locales-${E2E_SESSION:-x11}-$(basename "$1")"

# LOCPATH hides the system's locales, C.UTF-8 among them, so a copy of it lies beside the rest.
made=${E2E_LOCALES:?E2E_LOCALES must name a folder for the made locales}
mkdir -p "$made"
(
  flock 9
  [ -d "$made/C.utf8" ] || cp -r /usr/lib/locale/C.utf8 "$made/" || exit 1
  for name in en_US.UTF-8 en_US.ISO-8859-1 tr_TR.UTF-8; do
    [ -f "$made/$name/LC_CTYPE" ] ||
      localedef -c -i "${name%%.*}" -f "${name#*.}" "$made/$name" >"$E2E_TMP/localedef.log" 2>&1 ||
      [ -f "$made/$name/LC_CTYPE" ] || exit 1
  done
) 9>"$made.lock" || die "could not make the locales in $made (localedef needs the locales package)"

# The row's name, then its variables; every locale variable of the test's own is unset first.
rows=(
  "no locale|"
  "C|LANG=C"
  "POSIX|LC_ALL=POSIX"
  "C.UTF-8|LANG=C.UTF-8"
  "UTF-8|LANG=en_US.UTF-8 LOCPATH=$made"
  "not UTF-8|LC_ALL=en_US.ISO-8859-1 LOCPATH=$made"
  "Turkish|LANG=tr_TR.UTF-8 LOCPATH=$made"
)
unset_all=()
for name in LANG LANGUAGE LC_ALL LOCPATH $(compgen -v LC_); do unset_all+=(-u "$name"); done

start_xvfb
for r in "${!rows[@]}"; do
  row=${rows[$r]}
  locale=${row%%|*}
  read -r -a assignments <<<"${row#*|}"
  PROGRAM_ENV=("${unset_all[@]}" "${assignments[@]}")
  i=$((r % 3))
  start_program "${programs[$i]}" "${titles[$i]}"
  close_window
  wait_exit
  check "$locale: $(basename "${programs[$i]}") ends with 0" 0 "$EXIT_CODE"
  check "$locale: $(basename "${programs[$i]}") prints nothing" "" "$(cat "$E2E_TMP/program.log")"
done
e2e_end
