#!/bin/sh
# Runs the GUID benchmark and prints ours beside libuuid's, with the ratio ours/libuuid.
# Usage: bench/com/compare.sh [path/to/com_bench] [extra benchmark flags...]
# The table is also recorded as the latest in docs/benchmarks-latest.md (see bench/record-latest).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
given=${1:-}
bench=${1:-$here/../../build/default/bench/com/com_bench}
[ $# -gt 0 ] && shift
json=$(mktemp)
table=$(mktemp)
trap 'rm -f "$json" "$table"' EXIT
"$bench" --benchmark_format=json --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@" >"$json"
python3 - "$json" >"$table" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
median = {r["run_name"]: r["real_time"] for r in runs if r.get("aggregate_name") == "median"}
unit = next(r["time_unit"] for r in runs)
rows = [("generate + text", "BM_ComGuidText", "BM_LibuuidGuidText"),
        ("generate only", "BM_ComGenerate", "BM_LibuuidGenerate"),
        ("text only", "BM_ComText", "BM_LibuuidText")]
print(f"{'operation':<18}{'com (' + unit + ')':>14}{'libuuid (' + unit + ')':>16}{'ratio':>8}")
for label, ours, theirs in rows:
    if ours in median and theirs in median:
        print(f"{label:<18}{median[ours]:>14.1f}{median[theirs]:>16.1f}{median[ours] / median[theirs]:>8.2f}")
print("(median of 5 repetitions; ratio = com / libuuid, below 1 means com is faster)")
PY
"$here/../record-latest" bench/com/compare.sh "$table" ${given:+"$given"} "$@"
