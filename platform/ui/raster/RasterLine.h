#pragma once

#include <cstdint>

#include "ui/Graphics.h"

namespace ui {

// Pixels as 32-bit words, top row first, Width words a row: a TRasterImage's, or a GDI bitmap's
// where GDI itself cannot draw a line exactly.
struct TPixelRows {
  std::uint32_t* Bits;
  std::int32_t Width;
  std::int32_t Height;
};

// Sets the pixels of the line from `from` up to, not including, `to` that lie in the rows to
// `word`, by TRasterImage's rule for lines. It costs what it covers of the rows, however far
// outside them the line reaches.
void DrawRasterLine(const TPixelRows& rows, TPoint from, TPoint to, std::uint32_t word);

}  // namespace ui
