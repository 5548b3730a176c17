// Drawing one shape on the paint area, and the canvas's figures reaching ever further outside
// the image: the clipped figures should cost the same whatever their unclipped size.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>

#include "Pellit/Shapes.h"
#include "runtime/Counted.h"
#include "ui/Canvas.h"

namespace {

constexpr std::int32_t kSide = 273;  // the drawing window's paint area

// The paint area as a paint leaves it before the shapes are drawn.
void FillPaintArea(ui::TCanvas& canvas) {
  canvas.Brush.Color = ui::clBtnFace;
  canvas.FillRect(0, 0, kSide, kSide);
}

// Through IDrawable, as the paint handler reaches a shape.
void DrawShape(benchmark::State& state, const runtime::Counted<pellit::IDrawable>& shape) {
  ui::TCanvas canvas(kSide, kSide);
  FillPaintArea(canvas);
  for (auto _ : state) {
    shape->Draw(&canvas);
    benchmark::DoNotOptimize(canvas.Pixel(0, 0));
    benchmark::ClobberMemory();
  }
}

void BM_DrawMark(benchmark::State& state) {
  DrawShape(state, runtime::Create<pellit::TMark>(ui::TPoint{136, 136}, ui::clBlue));
}
BENCHMARK(BM_DrawMark);

// The largest square a press of "New Square" makes: 59 by 59.
void BM_DrawSquare(benchmark::State& state) {
  DrawShape(state, runtime::Create<pellit::TSquare>(ui::TPoint{100, 100}, 59, 59, ui::clBlack));
}
BENCHMARK(BM_DrawSquare);

// A square covering the whole area, to compare the far-outside rectangles with.
void BM_DrawSquareCoveringTheArea(benchmark::State& state) {
  DrawShape(state, runtime::Create<pellit::TSquare>(ui::TPoint{0, 0}, kSide, kSide, ui::clBlack));
}
BENCHMARK(BM_DrawSquareCoveringTheArea);

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Rectangle(-e, -e, e, e): for every e past the image edge only the area's 273 x 273 is filled.
void BM_RectangleReachingOutside(benchmark::State& state) {
  const auto e = static_cast<std::int32_t>(state.range(0));
  ui::TCanvas canvas(kSide, kSide);
  FillPaintArea(canvas);
  for (auto _ : state) {
    canvas.Rectangle(-e, -e, e, e);
    benchmark::DoNotOptimize(canvas.Pixel(0, 0));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RectangleReachingOutside)->Arg(1000)->Arg(1000000)->Arg(1000000000)->Arg(kInt32Max);

// A square grown to width and height e from inside the area.
void BM_GrownSquare(benchmark::State& state) {
  const auto e = static_cast<std::int32_t>(state.range(0));
  DrawShape(state, runtime::Create<pellit::TSquare>(ui::TPoint{10, 10}, e, e, ui::clBlack));
}
BENCHMARK(BM_GrownSquare)->Arg(1000)->Arg(1000000)->Arg(1000000000);

// LineTo from (-e, 5) to (e, 6): 273 visible pixels, however long the line.
void BM_LineReachingOutside(benchmark::State& state) {
  const auto e = static_cast<std::int32_t>(state.range(0));
  ui::TCanvas canvas(kSide, kSide);
  FillPaintArea(canvas);
  for (auto _ : state) {
    canvas.MoveTo(-e, 5);
    canvas.LineTo(e, 6);
    benchmark::DoNotOptimize(canvas.Pixel(0, 0));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LineReachingOutside)->Arg(1000)->Arg(1000000)->Arg(1000000000)->Arg(kInt32Max);

// The diagonal from (-e, -e) to (e, e), which crosses the area corner to corner.
void BM_DiagonalReachingOutside(benchmark::State& state) {
  const auto e = static_cast<std::int32_t>(state.range(0));
  ui::TCanvas canvas(kSide, kSide);
  FillPaintArea(canvas);
  for (auto _ : state) {
    canvas.MoveTo(-e, -e);
    canvas.LineTo(e, e);
    benchmark::DoNotOptimize(canvas.Pixel(0, 0));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DiagonalReachingOutside)->Arg(1000)->Arg(1000000)->Arg(1000000000)->Arg(kInt32Max);

// A line of length 2e that never meets the area: nothing to walk at all.
void BM_LineMissingTheArea(benchmark::State& state) {
  const auto e = static_cast<std::int32_t>(state.range(0));
  ui::TCanvas canvas(kSide, kSide);
  FillPaintArea(canvas);
  for (auto _ : state) {
    canvas.MoveTo(-e, -7);
    canvas.LineTo(e, -3);
    benchmark::DoNotOptimize(canvas.Pixel(0, 0));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LineMissingTheArea)->Arg(1000)->Arg(1000000000);

}  // namespace

BENCHMARK_MAIN();
