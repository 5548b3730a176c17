#pragma once

#include <cstdint>
#include <vector>

#include "ui/Graphics.h"

namespace ui {

// A toolkit-free image with GDI's rules for lines and rectangles. Everything drawn is clipped
// to the image, and a figure costs what it covers of the image, however far outside it reaches.
// Colours are plain red-green-blue values; callers resolve system colours first.
//
//   Line:      from `from` up to, not including, `to`. Along the longer axis every pixel is drawn
//              once; the other coordinate is the exact line's value rounded to the nearest
//              integer, and where the exact line passes midway between two pixels the one with
//              the smaller coordinate is taken. So a line and its reverse cover the same pixels
//              but for their end points. A line to its own start draws nothing.
//   Rectangle: columns left..right-1 and rows top..bottom-1: a one-pixel outline in the pen
//              colour, the inside in the brush colour. Swapped corners are put in order first; a
//              figure with no column or no row draws nothing. A single pixel takes the pen
//              colour (Wine's GDI draws nothing there; no program draws one).
//   Fill:      the same area as Rectangle, all in one colour, without an outline.
class TRasterImage {
 public:
  TRasterImage() = default;
  TRasterImage(std::int32_t width, std::int32_t height);

  // Resizes the image (a negative extent counts as 0) and makes every pixel black.
  void SetSize(std::int32_t width, std::int32_t height);
  std::int32_t Width() const { return FWidth; }
  std::int32_t Height() const { return FHeight; }

  void Line(TPoint from, TPoint to, TColor pen);
  void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, TColor pen,
                 TColor brush);
  void Fill(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, TColor color);

  // The colour of one pixel as red-green-blue; a pixel outside the image reads as -1 (all bits).
  TColor Pixel(std::int32_t x, std::int32_t y) const;
  // Rows of 0xFFRRGGBB words, top row first, Width() words per row: the layout toolkits show.
  const std::uint32_t* Bits() const { return FBits.data(); }

 private:
  std::int32_t FWidth = 0;
  std::int32_t FHeight = 0;
  std::vector<std::uint32_t> FBits;
};

}  // namespace ui
