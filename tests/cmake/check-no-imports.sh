#!/usr/bin/env bash
# A Windows program imports none of the named DLLs at start: it loads them when it needs them.
#   check-no-imports.sh OBJDUMP PROGRAM DLL...
set -uo pipefail
usage="usage: check-no-imports.sh OBJDUMP PROGRAM DLL..."
objdump=${1:?$usage}
program=${2:?$usage}
shift 2
[ $# -gt 0 ] || { echo "$usage" >&2; exit 2; }
imports=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]')
[ -n "$imports" ] || { echo "FAIL: no import table read from $program"; exit 1; }
failed=0
for dll in "$@"; do
  if grep -qx "$(tr '[:upper:]' '[:lower:]' <<<"$dll")" <<<"$imports"; then
    echo "FAIL: $program imports $dll at start"
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "PASS: $program imports none of: $*"
exit "$failed"
