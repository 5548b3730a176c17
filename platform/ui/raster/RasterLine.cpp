#include "RasterLine.h"

#include <algorithm>
#include <cstdlib>

namespace ui {

namespace {

// Products of two 33-bit distances need more than 64 bits.
using Wide = __int128;

// One axis of a line: the coordinate at step 0 and its direction (-1, 0 or +1) per unit of
// offset, plus the raster's extent and index stride along that axis.
struct TAxis {
  std::int64_t Start;
  std::int64_t Direction;
  std::int64_t Size;
  std::int64_t Stride;
};

// The inclusive range of offsets u, within 0..limit, for which Start + Direction * u lies in
// 0..Size-1. First > Last when there is none. Direction must not be 0.
struct TRange {
  std::int64_t First, Last;
};

TRange VisibleOffsets(const TAxis& axis, std::int64_t limit) {
  TRange range = axis.Direction > 0 ? TRange{-axis.Start, axis.Size - 1 - axis.Start}
                                    : TRange{axis.Start - (axis.Size - 1), axis.Start};
  return {std::max<std::int64_t>(range.First, 0), std::min(range.Last, limit)};
}

// Plots the pixels of a line with no minor-axis movement; callers have set minor.Start inside.
void DrawStraight(const TPixelRows& raster, const TAxis& major, const TAxis& minor, std::int64_t steps,
                  std::uint32_t pixel) {
  const TRange visible = VisibleOffsets(major, steps - 1);
  if (visible.First > visible.Last) return;
  const std::int64_t a = major.Start + major.Direction * visible.First;
  const std::int64_t b = major.Start + major.Direction * visible.Last;
  const std::int64_t from = std::min(a, b) * major.Stride + minor.Start * minor.Stride;
  const std::int64_t count = visible.Last - visible.First + 1;
  if (major.Stride == 1) {
    std::fill(raster.Bits + from, raster.Bits + from + count, pixel);
    return;
  }
  for (std::int64_t i = 0; i < count; ++i) raster.Bits[from + i * major.Stride] = pixel;
}

}  // namespace

// With n steps along the major axis and a minor distance d (0 < d <= n), step t's minor offset
// is t*d/n rounded to nearest: off(t) = floor((2td + n - b) / 2n). A tie goes to the smaller
// coordinate, as in GDI, so a line and its reverse share their middle pixels: toward the start
// (b = 1) when the minor coordinate grows, away from it (b = 0) when it shrinks. That closed
// form, inverted, gives the steps whose pixels are visible, and only those are walked.
void DrawRasterLine(const TPixelRows& rows, TPoint from, TPoint to, std::uint32_t word) {
  const std::int64_t dx = std::int64_t{to.X} - from.X;
  const std::int64_t dy = std::int64_t{to.Y} - from.Y;
  if (dx == 0 && dy == 0) return;
  if (rows.Width == 0 || rows.Height == 0) return;

  const auto sign = [](std::int64_t v) -> std::int64_t { return (v > 0) - (v < 0); };
  const TAxis xAxis{from.X, sign(dx), rows.Width, 1};
  const TAxis yAxis{from.Y, sign(dy), rows.Height, rows.Width};
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const TAxis& major = xMajor ? xAxis : yAxis;
  const TAxis& minor = xMajor ? yAxis : xAxis;
  const std::int64_t n = std::llabs(xMajor ? dx : dy);
  const std::int64_t d = std::llabs(xMajor ? dy : dx);

  if (d == 0) {
    if (minor.Start < 0 || minor.Start >= minor.Size) return;
    DrawStraight(rows, major, minor, n, word);
    return;
  }

  const TRange steps = VisibleOffsets(major, n - 1);
  const TRange offsets = VisibleOffsets(minor, d);
  if (steps.First > steps.Last || offsets.First > offsets.Last) return;

  // off(t) >= L  <=>  t >= ceil((2nL - n + b) / 2d);  off(t) <= H  <=>  t <= floor((2nH + n + b - 1) / 2d).
  const std::int64_t b = minor.Direction > 0 ? 1 : 0;
  const Wide twoN = Wide{2} * n;
  const Wide twoD = Wide{2} * d;
  const Wide firstByMinor = offsets.First == 0 ? 0 : (twoN * offsets.First - n + b + twoD - 1) / twoD;
  const Wide lastByMinor = (twoN * offsets.Last + n + b - 1) / twoD;
  const std::int64_t first = static_cast<std::int64_t>(std::max<Wide>(steps.First, firstByMinor));
  const std::int64_t last = static_cast<std::int64_t>(std::min<Wide>(steps.Last, lastByMinor));
  if (first > last) return;

  const Wide numerator = twoD * first + n - b;
  std::int64_t offset = static_cast<std::int64_t>(numerator / twoN);
  std::int64_t error = static_cast<std::int64_t>(numerator % twoN);
  const std::int64_t errorStep = 2 * d;
  const std::int64_t errorWrap = 2 * n;

  std::int64_t index = (major.Start + major.Direction * first) * major.Stride +
                       (minor.Start + minor.Direction * offset) * minor.Stride;
  const std::int64_t majorDelta = major.Direction * major.Stride;
  const std::int64_t minorDelta = minor.Direction * minor.Stride;
  for (std::int64_t t = first; t <= last; ++t) {
    rows.Bits[index] = word;
    index += majorDelta;
    error += errorStep;
    if (error >= errorWrap) {
      error -= errorWrap;
      index += minorDelta;
    }
  }
}

}  // namespace ui
