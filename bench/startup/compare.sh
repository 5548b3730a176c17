#!/usr/bin/env bash
# Starts each program and a bare Qt window with the same controls (bare_window) N times in
# turn, in a private Xvfb, and prints the median time until the window is mapped, with the
# ratio ours/bare.
# Usage: bench/startup/compare.sh [BUILD_DIR] [N]   (default build/default, 20 rounds)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build/default}
rounds=${2:-20}
tmp=$(mktemp -d)
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -nolisten unix -noreset \
  3>"$tmp/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do grep -q '^[0-9]' "$tmp/display" 2>/dev/null && break; sleep 0.1; done
DISPLAY=":$(head -n 1 "$tmp/display")"
export DISPLAY
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# A plain desktop, as the end-to-end tests have it.
mkdir -m 700 "$tmp/xdg"
export XDG_RUNTIME_DIR=$tmp/xdg QT_QPA_PLATFORM=xcb
unset QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI

programs=(Tavrel Mossick Pellit)
for name in "${programs[@]}"; do
  # One start of each first, not counted: the files they read are then in the cache for both.
  "$build/bench/startup/map_time" "$build/$name/$name" >/dev/null
  "$build/bench/startup/map_time" "$build/bench/startup/bare_window" "$name" >/dev/null
  for _ in $(seq "$rounds"); do
    "$build/bench/startup/map_time" "$build/$name/$name" >>"$tmp/$name.ours"
    "$build/bench/startup/map_time" "$build/bench/startup/bare_window" "$name" >>"$tmp/$name.bare"
  done
done

python3 - "$tmp" "$rounds" "${programs[@]}" <<'PY'
import statistics, sys
tmp, rounds, names = sys.argv[1], sys.argv[2], sys.argv[3:]
print(f"{'program':<10}{'ours (ms)':>11}{'bare (ms)':>11}{'ratio':>8}")
for name in names:
    ours = statistics.median(float(l) for l in open(f"{tmp}/{name}.ours"))
    bare = statistics.median(float(l) for l in open(f"{tmp}/{name}.bare"))
    print(f"{name:<10}{ours:>11.1f}{bare:>11.1f}{ours / bare:>8.2f}")
print(f"(median of {rounds} starts each, taken in turn; start to the first map of the window,"
      " no window manager)")
PY
