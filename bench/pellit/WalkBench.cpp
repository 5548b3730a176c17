// The window's three walks over its shape list (paint, nudge, grow) at 10, 1,000 and 100,000
// shapes. Each pass fetches one entry and obtains one interface, so the cost per shape
// (per_shape) should stay flat as the list grows.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "Pellit/MainForm.h"
#include "Pellit/Random.h"
#include "WindowWithShapes.h"
#include "ui/Application.h"
#include "ui/testing/UiTesting.h"

namespace {

using pellit::Form1;

using bench::TWindowWithShapes;

void ReportPerShape(benchmark::State& state) {
  const std::int64_t shapes = state.iterations() * state.range(0);
  state.SetItemsProcessed(shapes);
  state.counters["per_shape"] = benchmark::Counter(static_cast<double>(shapes),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The paint handler alone, drawing on the box's canvas; one real paint first gives the canvas
// the box's size, brush and font.
void BM_PaintWalk(benchmark::State& state) {
  TWindowWithShapes window(state.range(0));
  Form1->PaintBox1->Paint();
  for (auto _ : state) {
    Form1->PaintBox1Paint(Form1->PaintBox1);
    benchmark::DoNotOptimize(Form1->PaintBox1->Canvas().Pixel(0, 0));
    benchmark::ClobberMemory();
  }
  ReportPerShape(state);
}

void BM_NudgeWalk(benchmark::State& state) {
  TWindowWithShapes window(state.range(0));
  for (auto _ : state) Form1->btnNudgeLeftClick(Form1->btnNudgeLeft);
  ReportPerShape(state);
}

// Squares answer ISizeable and grow; marks refuse the query and are skipped.
void BM_GrowWalk(benchmark::State& state) {
  TWindowWithShapes window(state.range(0));
  for (auto _ : state) Form1->btnGrowClick(Form1->btnGrow);
  ReportPerShape(state);
}

BENCHMARK(BM_PaintWalk)->Arg(10)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NudgeWalk)->Arg(10)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GrowWalk)->Arg(10)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
