#!/usr/bin/env bash
# The start-up probe of bench/windows/compare.sh against windows whose timing is known.
#   startup_probe.sh PROBE LATE_PAINT TAVREL
set -uo pipefail
source "$(dirname "$0")/lib.sh"

PROBE=${1:?usage: startup_probe.sh PROBE LATE_PAINT TAVREL}
LATE_PAINT=${2:?usage: startup_probe.sh PROBE LATE_PAINT TAVREL}
TAVREL=${3:?usage: startup_probe.sh PROBE LATE_PAINT TAVREL}
e2e_begin startup-probe
start_xvfb

# field LINE NAME: the value of NAME=... in the probe's line, as a whole number.
field() { sed -n "s/.*\b$2=\([0-9-]*\).*/\1/p" <<<"$1"; }
at_least() { [ "$2" -ge "$1" ] && echo yes || echo "no ($2 < $1)"; }

# Mapped at once, painted 400 ms later: the paint is the late fill, neither the map nor the end
# of the watch (1.5 s after the map). The bounds leave room for a loaded machine.
line=$("$PROBE" "Late Paint" 1500 "$LATE_PAINT" "Late Paint" 400 2>"$E2E_TMP/late.log")
check "probe of the late window succeeds" 0 $?
_e2e_log "late window: $line"
map=$(field "$line" map_ms)
paint=$(field "$line" paint_ms)
check "the paint comes no earlier than the fill" yes "$(at_least 400 "${paint:-0}")"
check "and well before the watch ends" yes "$(at_least "${paint:-0}" $((map + 1100)))"
check "the window ends on the close request" 0 "$(field "$line" exit)"
check "its peak memory is read" yes "$(at_least 100 "$(field "$line" hwm_kib)")"

# A real program: its window titled "GUID Generator" is found, painted after or at its map.
line=$("$PROBE" "GUID Generator" 500 "$TAVREL" 2>"$E2E_TMP/tavrel.log")
check "probe of Tavrel succeeds" 0 $?
_e2e_log "Tavrel: $line"
check "Tavrel paints no earlier than it maps" yes "$(at_least "$(field "$line" map_ms)" "$(field "$line" paint_ms)")"
check "Tavrel ends with code 0 on the close request" 0 "$(field "$line" exit)"
check "Tavrel's peak memory is megabytes" yes "$(at_least 4096 "$(field "$line" hwm_kib)")"

# A program that ends without a window, and one that cannot start: the probe fails at once
# instead of waiting for a window.
start=$SECONDS
"$PROBE" "GUID Generator" 500 /bin/true >"$E2E_TMP/none.out" 2>"$E2E_TMP/none.log"
check "no window: the probe fails" 1 $?
check "no window: says so" yes "$(grep -q 'no window titled "GUID Generator"' "$E2E_TMP/none.log" && echo yes)"
"$PROBE" "GUID Generator" 500 "$E2E_TMP/no-such-program" >"$E2E_TMP/missing.out" 2>"$E2E_TMP/missing.log"
check "no program: the probe fails" 1 $?
check "both without a result line" "" "$(cat "$E2E_TMP/none.out" "$E2E_TMP/missing.out")"
check "both within seconds" yes "$( [ $((SECONDS - start)) -lt 10 ] && echo yes)"

e2e_end
