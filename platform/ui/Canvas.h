#pragma once

#include <cstdint>
#include <vector>

#include "Graphics.h"

namespace ui {

struct TPen {
  TColor Color = clBlack;  // one pixel wide, solid, copied onto the pixels
};

struct TBrush {
  TColor Color = clWhite;  // always solid
};

// A drawing surface that rasterises into an image of its own, so every platform shows the same
// pixels and tests can read them. Everything drawn is clipped to the image, and a figure costs
// what it covers of the image, however far outside it reaches. Pen and brush colours are
// resolved with ColorToRGB when a figure is drawn, so system colours work too.
//
//   MoveTo:    the current position becomes (x, y); nothing is drawn.
//   LineTo:    a one-pixel line from the current position up to, not including, (x, y), which
//              becomes the current position. Along the longer axis every pixel is drawn once;
//              the other coordinate is the exact line's value rounded to the nearest integer,
//              and where the exact line passes midway between two pixels the one nearer the
//              start is taken. So a line and its reverse may differ. A line to the current
//              position draws nothing.
//   Rectangle: covers columns left..right-1 and rows top..bottom-1; a one-pixel outline in the
//              pen colour, the inside in the brush colour; the current position is neither used
//              nor changed. Swapped corners are put in order first (left > right or top > bottom
//              draws the same figure as the corners in order); a figure with no column or no row
//              draws nothing.
class TCanvas {
 public:
  TCanvas() = default;
  TCanvas(std::int32_t width, std::int32_t height);

  TPen Pen;
  TBrush Brush;
  TFont Font;

  void MoveTo(std::int32_t x, std::int32_t y);
  void LineTo(std::int32_t x, std::int32_t y);
  void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  // Fills columns left..right-1 and rows top..bottom-1 with the brush, without an outline;
  // corners are put in order as for Rectangle.
  void FillRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  TPoint PenPos() const { return FPenPos; }

  // Resizes the image (a negative extent counts as 0) and makes every pixel black.
  void SetSize(std::int32_t width, std::int32_t height);
  std::int32_t Width() const { return FWidth; }
  std::int32_t Height() const { return FHeight; }

  // The colour of one pixel as red-green-blue; a pixel outside the image reads as -1 (all bits).
  TColor Pixel(std::int32_t x, std::int32_t y) const;
  // Rows of 0xFFRRGGBB words, top row first, Width() words per row.
  const std::uint32_t* Bits() const { return FBits.data(); }

 private:
  std::int32_t FWidth = 0;
  std::int32_t FHeight = 0;
  std::vector<std::uint32_t> FBits;
  TPoint FPenPos;
};

}  // namespace ui
