// One append to a memo that already holds N lines: the cost must not grow with N. On Qt the
// toolkit's own append runs beside it as the anchor (qt/ToolkitAppendBench.cpp; compare.sh
// prints the ratio).
#include "TimeAppends.h"

namespace {

void BM_MemoAppend(benchmark::State& state) {
  bench::TimeAppends(state, [](ui::TMemo& memo) { memo.Lines().Add(bench::kGuidLine); });
}
BENCHMARK(BM_MemoAppend)->Arg(10)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
