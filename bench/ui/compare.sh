#!/bin/sh
# Runs the memo append benchmark and prints our append beside the toolkit's own (Qt's
# appendPlainText on the same widget), with the ratio ours/toolkit for each size of the box.
# Usage: bench/ui/compare.sh [path/to/memo_append_bench] [extra benchmark flags...]
# The table is also recorded as the latest in docs/benchmarks-latest.md (see bench/record-latest).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
given=${1:-}
bench=${1:-$here/../../build/default/bench/ui/memo_append_bench}
[ $# -gt 0 ] && shift
json=$(mktemp)
table=$(mktemp)
trap 'rm -f "$json" "$table"' EXIT
"$bench" --benchmark_format=json --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  "$@" >"$json"
python3 - "$json" >"$table" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
median = {r["run_name"]: r["real_time"] for r in runs if r.get("aggregate_name") == "median"}
unit = next(r["time_unit"] for r in runs)
sizes = sorted({int(name.split("/")[1]) for name in median})
print(f"{'lines':>8}{'ours (' + unit + ')':>14}{'toolkit (' + unit + ')':>16}{'ratio':>8}")
for n in sizes:
    ours = median.get(f"BM_MemoAppend/{n}/iterations:2000")
    theirs = median.get(f"BM_ToolkitAppend/{n}/iterations:2000")
    if ours is not None and theirs is not None:
        print(f"{n:>8}{ours:>14.1f}{theirs:>16.1f}{ours / theirs:>8.2f}")
print("(median of 3 repetitions, one append with its layout and repaint; ratio = ours / toolkit)")
PY
"$here/../record-latest" bench/ui/compare.sh "$table" ${given:+"$given"} "$@"
