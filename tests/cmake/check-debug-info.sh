#!/usr/bin/env bash
# A program as the build leaves it carries no debug information, only a debug link to the file
# beside it that holds it; and a debugger finds the program's functions and lines through it.
#   check-debug-info.sh OBJDUMP OBJCOPY PROGRAM NAME FUNCTION
# NAME: part of a symbol the program defines, gone from its symbol table; FUNCTION: one that gdb
# must find the source line of.
set -uo pipefail
usage="usage: check-debug-info.sh OBJDUMP OBJCOPY PROGRAM NAME FUNCTION"
objdump=${1:?$usage}
objcopy=${2:?$usage}
program=${3:?$usage}
name=${4:?$usage}
function=${5:?$usage}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

sections() { "$objdump" -h "$1" | awk '$1 ~ /^[0-9]+$/ {print $2}'; }

if grep -q '^\.debug_' <<<"$(sections "$program")"; then
  fail "$program carries debug sections: $(sections "$program" | grep '^\.debug_' | tr '\n' ' ')"
fi
if grep -q "$name" <<<"$("$objdump" -t "$program" 2>/dev/null)"; then
  fail "$program still names $name in its symbol table"
fi
# The link's first bytes are the file's name, NUL-terminated.
link=
if "$objcopy" --dump-section .gnu_debuglink="$tmp/link" "$program" "$tmp/copy" 2>/dev/null && [ -f "$tmp/link" ]; then
  link=$(tr '\0' '\n' <"$tmp/link" | head -n 1)
fi
[ "$link" == "$(basename "$program").debug" ] || fail "$program's debug link names '$link'"
debug=$program.debug
[ -f "$debug" ] || fail "no $debug beside the program"
if [ -f "$debug" ] && ! grep -q '^\.debug_info$' <<<"$(sections "$debug")"; then
  fail "$debug holds no .debug_info"
fi
# gdb reads ELF programs here; it checks the link's checksum too.
if [ "$failed" -eq 0 ] && command -v gdb >/dev/null && grep -q 'elf64' <<<"$("$objdump" -f "$program")"; then
  line=$(gdb -nx -batch -ex "info line $function" "$program" 2>&1)
  grep -q 'starts at address' <<<"$line" || fail "gdb finds no line for $function: $line"
fi
[ "$failed" -eq 0 ] && echo "PASS: $program: stripped, its debug information in $(basename "$debug")"
exit "$failed"
