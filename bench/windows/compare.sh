#!/usr/bin/env bash
# Our programs beside bare programs with the same window and controls written on the toolkit
# alone (bench/startup: a Qt Widgets program, and a CreateWindowEx one built with the same
# mingw-w64), and the Windows executables under Wine beside the same programs on Qt, in one run
# on one Xvfb. The first table holds each figure of ours against the bare program's. Under Wine a
# third program is started in turn with them: the bare window given, in the system's own calls,
# what ours show or start beyond their window (the task-bar button with the application title,
# the icons, the focus on the first button, for Tavrel the COM apartment and for Pellit the
# drawing's kept picture), so that what those cost Wine is told apart from what our layer costs.
#
#   1. Start-up and peak memory. Each program and its bare twin are started RUNS times in turn,
#      on Qt (the Linux binaries) and as .exe under Wine with a warm wineserver (its own, started
#      first with Wine's services, and kept running), after one start of each that is not
#      counted; then on Qt again under openbox and under jwm; and COLD times under Wine with no
#      wineserver running (the files are in the page cache either way). startup_probe times each
#      start from just before exec to the window's map and to its first complete picture, read
#      from the X server (see bench/windows/StartupProbe.cpp), and reads the process's VmHWM.
#      Under Wine that process is the .exe's own (wine64's preloader execs into it); the
#      wineserver and Wine's services in the prefix are reported on their own lines.
#   2. Costs at the sizes the Linux benchmarks use: one memo append at 10, 10,000 and 100,000
#      lines (under Wine also an EDIT in a bare window, given the same EM_SETSEL and
#      EM_REPLACESEL), and Pellit's paint walk per shape at 10, 1,000 and 100,000 shapes: the
#      Google Benchmark programs of the Linux build beside memo_append_ratio.exe and
#      pellit_paint_walk_ratio.exe under Wine.
#
# Usage: bench/windows/compare.sh [--runs N] [--cold N] [--only PROGRAM] [--startup-only | --costs-only |
#                                  --warm-wine-only]
#   --only PROGRAM    starts PROGRAM (Tavrel, Mossick or Pellit) and its bare twins alone
#   --warm-wine-only  only the starts under the warm wineserver, with their quartiles, the ratio
#                     of the medians with a bootstrap 90 % interval (single starts vary 3-fold), and
#                     the median of each round's ratio, which leaves out the drift between rounds
# Needs the default preset's build (programs, benchmarks, startup_probe) and the windows preset's.
# Environment: LINUX_BUILD, WINDOWS_BUILD (default build/default and build/windows).
# A run of the whole suite is also recorded as the latest in docs/benchmarks-latest.md (see
# bench/record-latest); a run of a part of it is only printed.
set -euo pipefail
arguments=("$@")

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
linux=$(realpath -m "${LINUX_BUILD:-$root/build/default}")
windows=$(realpath -m "${WINDOWS_BUILD:-$root/build/windows}")
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
runs=10
cold=3
startup=1
costs=1
qt_and_cold=1
only=
# How long after the map the window is watched; its picture then is the settled one.
settle_ms=1000

while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --cold) cold=$2; shift 2 ;;
    --startup-only) costs=0; shift ;;
    --costs-only) startup=0; shift ;;
    --warm-wine-only) costs=0; qt_and_cold=0; shift ;;
    --only) only=$2; shift 2 ;;
    *) echo "usage: $0 [--runs N] [--cold N] [--only PROGRAM] [--startup-only | --costs-only |" \
         "--warm-wine-only]" >&2; exit 2 ;;
  esac
done

programs=(Tavrel Mossick Pellit)
if [ -n "$only" ]; then
  case " ${programs[*]} " in
    *" $only "*) programs=("$only") ;;
    *) echo "--only: one of ${programs[*]}" >&2; exit 2 ;;
  esac
fi
declare -A title=([Tavrel]="GUID Generator" [Mossick]="Interface Demo" [Pellit]="Graphics Demo")
# What each program has beyond the bare window, as the bare window's options (Tavrel alone starts
# the COM unit).
declare -A features=([Tavrel]="--com --task-button --icons --focus" [Mossick]="--task-button --icons --focus"
                     [Pellit]="--task-button --icons --kept-picture --focus")

probe=$linux/bench/windows/startup_probe
bare_qt=$linux/bench/startup/bare_window
bare_win32=$windows/bench/startup/bare_window.exe
needed=("$probe" "$bare_qt" "$bare_win32" "$linux/bench/ui/memo_append_bench" "$linux/bench/pellit/pellit_walk_bench"
        "$windows/bench/ui/win32/memo_append_ratio.exe" "$windows/bench/pellit/win32/pellit_paint_walk_ratio.exe")
for p in "${programs[@]}"; do needed+=("$linux/$p/$p" "$windows/$p/$p.exe"); done
for f in "${needed[@]}"; do
  if [ ! -x "$f" ] && [ ! -f "$f" ]; then
    echo "missing $f: build both presets first:" >&2
    echo "  cmake --preset default && cmake --build --preset default" >&2
    echo "  cmake --preset windows && cmake --build --preset windows" >&2
    exit 1
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/bench-windows.XXXXXX")
xvfb_pid=
server_pid=
wm_pid=
stop_wineserver() {
  WINEPREFIX=$work/prefix "$wineserver" -k 2>/dev/null || true
  if [ -n "$server_pid" ]; then
    wait "$server_pid" 2>/dev/null || true
    server_pid=
  fi
  # A server that the programs started by themselves (the cold starts) ends on its own.
  WINEPREFIX=$work/prefix "$wineserver" -w 2>/dev/null || true
}
cleanup() {
  [ -d "$work/prefix" ] && stop_wineserver
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

log() { printf '[bench] %s\n' "$*" >&2; }

# The X server, as wine-window-run and the end-to-end tests start it, with no window manager.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -nolisten unix -noreset \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 300); do
  grep -q '^[0-9]' "$work/display" 2>/dev/null && break
  sleep 0.1
done
grep -q '^[0-9]' "$work/display" || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
# The number comes before the server is ready: a program connecting at once may be refused.
for _ in $(seq 300); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A private copy of the build's prefix; without a window manager Wine manages its own windows.
"$root/cmake/wine-run" "$windows/wine" --prepare
# The folder itself, never a link to it: the copy is changed below.
cp -a "$(realpath "$windows/wine")" "$work/prefix"
printf '\n[Software\\\\Wine\\\\X11 Driver]\n"Managed"="N"\n' >>"$work/prefix/user.reg"
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

results=$work/results
: >"$results"

# probe_run SIDE PROGRAM COMMAND...: one timed start, appended to the results.
probe_run() {
  local side=$1 program=$2
  shift 2
  local line
  line=$("$probe" "${title[$program]}" "$settle_ms" "$@" 2>>"$work/programs.log") ||
    { echo "startup_probe failed for $program ($side); see its output:" >&2; tail -n 20 "$work/programs.log" >&2; exit 1; }
  echo "startup $side $program $line" >>"$results"
}

# pair ROUND SIDE PROGRAM OURS... -- BARE...: one timed start of ours and one of the bare twin
# (recorded as SIDE with "bare" after its toolkit's name), the bare one first in even rounds.
pair() {
  local round=$1 side=$2 program=$3
  shift 3
  local ours=() bare=()
  while [ "$1" != "--" ]; do ours+=("$1"); shift; done
  shift
  bare=("$@")
  local bare_side=${side/qt/qtbare}
  if [ $((round % 2)) = 0 ]; then
    probe_run "$bare_side" "$program" "${bare[@]}"
    probe_run "$side" "$program" "${ours[@]}"
  else
    probe_run "$side" "$program" "${ours[@]}"
    probe_run "$bare_side" "$program" "${bare[@]}"
  fi
}

# wine_turn ROUND PROGRAM: one timed start each of ours, the bare twin and the bare twin with
# our features under Wine, each of them first in every third round.
wine_turn() {
  local round=$1 program=$2 i
  local -a order=(wine winebare winefeat) extra
  read -ra extra <<<"${features[$program]}"
  for i in 0 1 2; do
    case ${order[$(((i + round) % 3))]} in
      wine) probe_run wine "$program" "$wine" "$windows/$program/$program.exe" ;;
      winebare) probe_run winebare "$program" "$wine" "$bare_win32" "$program" ;;
      winefeat) probe_run winefeat "$program" "$wine" "$bare_win32" "$program" "${extra[@]}" ;;
    esac
  done
}

# warm_up PROGRAM COMMAND...: one start that is not counted, so that what it reads is in the cache.
warm_up() {
  local program=$1
  shift
  "$probe" "${title[$program]}" "$settle_ms" "$@" >/dev/null 2>>"$work/programs.log"
}

# A wineserver of our own that stays until stopped, with Wine's services started on our display.
start_wineserver() {
  "$wineserver" -f -p </dev/null >/dev/null 2>&1 &
  server_pid=$!
  # Wine would start a server of its own if it came before ours has its socket.
  for _ in $(seq 200); do
    [ -n "$(find "/proc/$server_pid/fd" -lname 'socket:*' 2>/dev/null)" ] && break
    sleep 0.05
  done
  "$wine" cmd /c exit </dev/null >/dev/null 2>&1 || true
}

# Peak memory of the wineserver and the sum over Wine's service processes in our prefix.
record_wine_memory() {
  local program=$1
  python3 - "$server_pid" "$WINEPREFIX" "$program" >>"$results" <<'PY'
import os, sys
server, prefix, program = int(sys.argv[1]), sys.argv[2].encode(), sys.argv[3]
def hwm(pid):
    for line in open(f"/proc/{pid}/status"):
        if line.startswith("VmHWM:"):
            return int(line.split()[1])
    return 0
services, count = 0, 0
for entry in os.listdir("/proc"):
    if not entry.isdigit() or int(entry) == server:
        continue
    try:
        # Wine's own processes of this prefix; this script and its tools carry the variable too.
        if not os.readlink(f"/proc/{entry}/exe").startswith("/usr/lib/wine/"):
            continue
        if b"\0WINEPREFIX=" + prefix + b"\0" in b"\0" + open(f"/proc/{entry}/environ", "rb").read() + b"\0":
            services += hwm(entry)
            count += 1
    except OSError:
        pass
print(f"winememory {program} server_kib={hwm(server)} services_kib={services} services={count}")
PY
}

# window_manager NAME: runs NAME on the display until the next call; "" stops it.
window_manager() {
  if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true; wm_pid=; fi
  [ -z "$1" ] && return
  "$1" >>"$work/wm.log" 2>&1 &
  wm_pid=$!
  # Running once it names itself on the root window.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
}

if [ "$startup" = 1 ]; then
  for p in "${programs[@]}"; do
    log "Qt and Wine (warm wineserver), ours and the bare twins in turn: $p, 1 + $runs starts each"
    start_wineserver
    if [ "$qt_and_cold" = 1 ]; then
      warm_up "$p" "$linux/$p/$p"
      warm_up "$p" "$bare_qt" "$p"
    fi
    warm_up "$p" "$wine" "$windows/$p/$p.exe"
    warm_up "$p" "$wine" "$bare_win32" "$p"
    read -ra extra <<<"${features[$p]}"
    warm_up "$p" "$wine" "$bare_win32" "$p" "${extra[@]}"
    # Each kind beside its own bare twin, which goes first every other round: a start right after
    # the other toolkit's is slower.
    if [ "$qt_and_cold" = 1 ]; then
      for round in $(seq "$runs"); do
        pair "$round" qt "$p" "$linux/$p/$p" -- "$bare_qt" "$p"
      done
    fi
    for round in $(seq "$runs"); do
      wine_turn "$round" "$p"
    done
    record_wine_memory "$p"
    stop_wineserver
  done
fi
if [ "$startup" = 1 ] && [ "$qt_and_cold" = 1 ]; then
  for manager in openbox jwm; do
    window_manager "$manager"
    for p in "${programs[@]}"; do
      log "Qt under $manager, ours and bare in turn: $p, 1 + $runs starts each"
      warm_up "$p" "$linux/$p/$p"
      warm_up "$p" "$bare_qt" "$p"
      for round in $(seq "$runs"); do
        pair "$round" "qt-$manager" "$p" "$linux/$p/$p" -- "$bare_qt" "$p"
      done
    done
    window_manager ""
  done
  for p in "${programs[@]}"; do
    log "Wine, no wineserver running: $p, $cold starts"
    for _ in $(seq "$cold"); do
      stop_wineserver
      probe_run winecold "$p" "$wine" "$windows/$p/$p.exe"
    done
  done
  stop_wineserver
fi

if [ "$costs" = 1 ]; then
  log "Linux: memo append (offscreen, as the Linux benchmark runs, and on this Xvfb)"
  "$linux/bench/ui/memo_append_bench" --benchmark_format=json >"$work/memo-offscreen.json" 2>>"$work/programs.log"
  QT_QPA_PLATFORM=xcb "$linux/bench/ui/memo_append_bench" --benchmark_format=json \
    >"$work/memo-xcb.json" 2>>"$work/programs.log"
  log "Linux: paint walk"
  "$linux/bench/pellit/pellit_walk_bench" --benchmark_filter=BM_PaintWalk --benchmark_format=json \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true >"$work/walk.json" 2>>"$work/programs.log"
  start_wineserver
  log "Wine: paint walk"
  "$wine" "$windows/bench/pellit/win32/pellit_paint_walk_ratio.exe" >"$work/walk-wine.txt" 2>>"$work/programs.log"
  log "Wine: memo append (about two minutes: Wine's EDIT slows down as it fills)"
  "$wine" "$windows/bench/ui/win32/memo_append_ratio.exe" >"$work/memo-wine.txt" 2>>"$work/programs.log"
  stop_wineserver
fi

python3 - "$work" "$runs" "$cold" "$startup" "$costs" "$qt_and_cold" "${programs[@]}" >"$work/table" <<'PY'
import json, os, random, statistics, sys
work, runs, cold, startup, costs = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4] == "1", sys.argv[5] == "1"
qt_and_cold, programs = sys.argv[6] == "1", sys.argv[7:]

def fields(words):
    return {k: float(v) for k, v in (w.split("=") for w in words)}

def spread_of(values):
    return statistics.median(values), min(values), max(values)

def figure(values, scale=1.0):
    m, lo, hi = spread_of([v * scale for v in values])
    return f"{m:.1f} [{lo:.1f}-{hi:.1f}]"

starts, winemem = {}, {}
if startup:
    for line in open(os.path.join(work, "results")):
        words = line.split()
        if words[0] == "startup":
            starts.setdefault((words[1], words[2]), []).append(fields(words[3:]))
        elif words[0] == "winememory":
            winemem[words[1]] = fields(words[2:])

    def values(side, program, key):
        return [r[key] for r in starts.get((side, program), [])]

    print("Ours against the bare program (median [min-max] of the starts, ratio of the medians, and the median"
          " of each round's ratio: ours over the twin started beside it, which leaves out the machine's drift)")
    print(f"{'figure':<44}{'program':<9}{'ours':>22}{'bare':>22}{'ratio':>7}{'rounds':>8}{'goal':>8}")
    summary = [("Linux, window mapped (ms, no window manager)", "qt", "qtbare", "map_ms", 1.0, 1.05),
               ("Linux, first complete picture (ms, openbox)", "qt-openbox", "qtbare-openbox", "paint_ms", 1.0, 1.10),
               ("Linux, first complete picture (ms, jwm)", "qt-jwm", "qtbare-jwm", "paint_ms", 1.0, None),
               ("Linux, first complete picture (ms, none)", "qt", "qtbare", "paint_ms", 1.0, None),
               ("Linux, peak RSS (MiB)", "qt", "qtbare", "hwm_kib", 1 / 1024, 1.02),
               ("Windows, first complete picture (ms, Wine)", "wine", "winebare", "paint_ms", 1.0, 1.05),
               ("Windows, window mapped (ms, Wine)", "wine", "winebare", "map_ms", 1.0, None),
               ("Windows, peak memory of the .exe (MiB)", "wine", "winebare", "hwm_kib", 1 / 1024, 1.02),
               ("Windows, the same against the bare window", None, None, None, None, None),
               ("  with our features: first picture (ms)", "wine", "winefeat", "paint_ms", 1.0, 1.05),
               ("  window mapped (ms)", "wine", "winefeat", "map_ms", 1.0, None),
               ("  peak memory of the .exe (MiB)", "wine", "winefeat", "hwm_kib", 1 / 1024, 1.02)]
    for label, ours, bare, key, scale, goal in summary:
        if ours is None:
            print(label)
            continue
        for p in programs:
            o, b = values(ours, p, key), values(bare, p, key)
            if not o or not b:
                continue
            ratio = statistics.median(o) / statistics.median(b)
            rounds = f"{statistics.median([x / y for x, y in zip(o, b)]):.2f}" if len(o) == len(b) else ""
            goal_text = f"<= {goal:.2f}" if goal else ""
            print(f"{label if p == programs[0] else '':<44}{p:<9}{figure(o, scale):>22}{figure(b, scale):>22}"
                  f"{ratio:>7.2f}{rounds:>8}{goal_text:>8}")
    if costs and os.path.exists(os.path.join(work, "memo-wine.txt")):
        print(f"{'Windows, one append and paint (us)':<44}", end="")
        first = True
        for line in open(os.path.join(work, "memo-wine.txt")).read().splitlines()[1:]:
            w = line.split()
            ours, bare = float(w[1]), float(w[3])
            print(f"{'' if first else ' ' * 44}{w[0] + ' lines':<9}{ours:>22.1f}{bare:>22.1f}{ours / bare:>7.2f}"
                  f"{'':>8}{'<= 1.05':>8}")
            first = False
    print("(bare: bench/startup's window with the same controls on the toolkit alone; with our features: that"
          " window given, in the system's calls, the task-bar button with the application title, the icons, the"
          " focus on the first button, for Tavrel the COM apartment and for Pellit the drawing's kept picture; the"
          " append's bare is an EDIT in a bare window given the same EM_SETSEL and EM_REPLACESEL)")
    print()

    def quartiles(values):
        q = statistics.quantiles(values, n=4)
        return f"{q[1]:6.1f} [{q[0]:.1f}-{q[2]:.1f}]"

    # The ratio of the medians, resampling ours and the bare starts each with replacement.
    def ratio_interval(ours, bare, draws=4000):
        rng = random.Random(1)
        ratios = sorted(statistics.median(rng.choices(ours, k=len(ours))) /
                        statistics.median(rng.choices(bare, k=len(bare))) for _ in range(draws))
        return ratios[int(draws * 0.05)], ratios[int(draws * 0.95)]

    print(f"Warm Wine, ms from exec: median [quartiles] over {runs} starts each, ratio of the medians"
          " with its bootstrap 90 % interval")
    print(f"{'program':<9}{'to':<7}{'ours':>22}{'bare':>22}{'ratio':>7}{'90 %':>12}"
          f"{'bare, our features':>22}{'ratio':>7}{'90 %':>12}")
    for p in programs:
        for key, label in (("paint_ms", "paint"), ("map_ms", "map")):
            o, b, f = values("wine", p, key), values("winebare", p, key), values("winefeat", p, key)
            if len(o) < 2 or len(b) < 2 or len(f) < 2:
                continue
            row = f"{p if key == 'paint_ms' else '':<9}{label:<7}{quartiles(o):>22}"
            for anchor in (b, f):
                lo, hi = ratio_interval(o, anchor)
                row += (f"{quartiles(anchor):>22}{statistics.median(o) / statistics.median(anchor):>7.2f}"
                        f"{f'{lo:.2f}-{hi:.2f}':>12}")
            print(row)
    print()

    # Each round starts the three one after another, so a round's ratio leaves out what drifts
    # between rounds (the whole machine's speed moves by a tenth within a run).
    def paired(ours, anchor, draws=4000):
        ratios = [o / a for o, a in zip(ours, anchor)]
        rng = random.Random(1)
        medians = sorted(statistics.median(rng.choices(ratios, k=len(ratios))) for _ in range(draws))
        return statistics.median(ratios), medians[int(draws * 0.05)], medians[int(draws * 0.95)]

    print("Warm Wine, ours over the twin started in the same round: median of the rounds' ratios with its"
          " bootstrap 90 % interval")
    print(f"{'program':<9}{'to':<7}{'over bare':>12}{'90 %':>12}{'over bare, our features':>26}{'90 %':>12}")
    for p in programs:
        for key, label in (("paint_ms", "paint"), ("map_ms", "map")):
            o, b, f = values("wine", p, key), values("winebare", p, key), values("winefeat", p, key)
            if len(o) < 2 or len(o) != len(b) or len(o) != len(f):
                continue
            row = f"{p if key == 'paint_ms' else '':<9}{label:<7}"
            for anchor, width in ((b, 12), (f, 26)):
                median, lo, hi = paired(o, anchor)
                row += f"{median:>{width}.2f}{f'{lo:.2f}-{hi:.2f}':>12}"
            print(row)
    print()

    if qt_and_cold:
        def spread(side, program, key):
            values = [r[key] for r in starts.get((side, program), [])]
            return statistics.median(values), min(values), max(values)

        def cell(side, program, key):
            m, lo, hi = spread(side, program, key)
            return f"{m:7.0f} [{lo:.0f}-{hi:.0f}]"

        print(f"Start-up, ms from exec (median [min-max]; Qt and warm Wine over {runs} starts, cold Wine over {cold})")
        print(f"{'program':<9}{'to':<7}{'Qt':>18}{'Wine warm':>18}{'Wine/Qt':>9}{'Wine cold':>20}")
        for p in programs:
            for key, label in (("paint_ms", "paint"), ("map_ms", "map")):
                q, w = spread("qt", p, key)[0], spread("wine", p, key)[0]
                print(f"{p if key == 'paint_ms' else '':<9}{label:<7}{cell('qt', p, key):>18}{cell('wine', p, key):>18}"
                      f"{w / q:>9.2f}{cell('winecold', p, key):>20}")
        res = [r["resolution_ms"] for r in sum(starts.values(), [])]
        print(f"(paint: the first look at the window that shows its settled picture; looks came every "
              f"{statistics.median(res):.1f} ms in the median, {max(res):.1f} ms at most)")
        failed = [f"{side} {p}: {int(r['exit'])}" for (side, p), rs in starts.items() for r in rs if r["exit"] != 0]
        if failed:
            print("non-zero exits after the close request: " + ", ".join(failed))
        print()
        print("Peak memory, MiB (VmHWM; median over the starts above)")
        print(f"{'program':<9}{'Qt':>8}{'Wine .exe':>11}{'Wine/Qt':>9}{'wineserver':>12}{'Wine services':>24}")
        for p in programs:
            q, w = spread("qt", p, "hwm_kib")[0] / 1024, spread("wine", p, "hwm_kib")[0] / 1024
            m = winemem.get(p, {})
            services = f"{m.get('services_kib', 0) / 1024:.1f} in {int(m.get('services', 0))} processes"
            print(f"{p:<9}{q:>8.1f}{w:>11.1f}{w / q:>9.2f}{m.get('server_kib', 0) / 1024:>12.1f}{services:>24}")
        print("(wineserver and services: after that program's warm starts, each program with a fresh server;"
              " the services' figure is the sum of their own peaks)")
        print()

if costs:
    def google(name, per):
        runs = json.load(open(os.path.join(work, name)))["benchmarks"]
        out = {}
        for r in runs:
            if r.get("run_type") == "aggregate" and r.get("aggregate_name") != "median":
                continue
            size = int(r["run_name"].split("/")[1])
            scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[r["time_unit"]]
            out[size] = r["real_time"] * scale / (size if per else 1)
        return out

    def table(name):
        rows = {}
        for line in open(os.path.join(work, name)).read().splitlines()[1:]:
            words = line.split()
            rows[int(words[0])] = [float(w) for w in words[1:]]
        return rows

    qt_off, qt_xcb, ours = google("memo-offscreen.json", False), google("memo-xcb.json", False), table("memo-wine.txt")
    print("Memo append, us per append with the paint that follows, 2,000 appends each, under Wine 500 at"
          " 100,000 lines (ratio to 10 lines)")
    def c(v, base):
        return f"{v:8.1f} ({v / base:4.2f})"
    print(f"{'lines':>8}{'Qt offscreen':>18}{'Qt on Xvfb':>18}{'Win32 (Wine)':>18}{'bare EDIT':>18}"
          f"{'EDIT, no paint':>18}{'Win32/Qt Xvfb':>15}")
    for n in sorted(ours):
        row = ours[n]
        print(f"{n:>8}{c(qt_off[n], qt_off[10]):>18}{c(qt_xcb[n], qt_xcb[10]):>18}{c(row[0], ours[10][0]):>18}"
              f"{c(row[2], ours[10][2]):>18}{c(row[7], ours[10][7]):>18}{row[0] / qt_xcb[n]:>15.2f}")
    print("(bare EDIT: an EDIT in a bare window given the line by its own EM_SETSEL and EM_REPLACESEL;"
          " no paint: our box's EDIT given the same, without the events and paint between appends)")
    print()
    qt_walk, wine_walk = google("walk.json", True), table("walk-wine.txt")
    print("Paint walk, ns per shape, wall clock (ratio to 10 shapes; median of 3 runs each)")
    print(f"{'shapes':>8}{'Qt (Linux)':>18}{'Win32 (Wine)':>18}{'Win32/Qt':>10}")
    for n in sorted(wine_walk):
        q, w = qt_walk[n] * 1000, wine_walk[n][0]
        print(f"{n:>8}{c(q, qt_walk[10] * 1000):>18}{c(w, wine_walk[10][0]):>18}{w / q:>10.2f}")
PY
if [ "$startup$costs$qt_and_cold" = 111 ] && [ -z "$only" ]; then
  "$here/../record-latest" bench/windows/compare.sh "$work/table" "${arguments[@]}"
else
  cat "$work/table"
fi
