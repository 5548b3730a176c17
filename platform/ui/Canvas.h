#pragma once

#include <cstdint>
#include <memory>

#include "Graphics.h"

namespace ui {

namespace native {
class TCanvas;
}  // namespace native

struct TPen {
  TColor Color = clBlack;  // one pixel wide, solid, copied onto the pixels
};

struct TBrush {
  TColor Color = clWhite;  // always solid
};

// A drawing surface with GDI's rules. Pen and brush colours are resolved with ColorToRGB when a
// figure is drawn, so system colours work too. Everything drawn is clipped to the surface.
//
//   MoveTo:    the current position becomes (x, y); nothing is drawn.
//   LineTo:    a one-pixel line from the current position up to, not including, (x, y), which
//              becomes the current position; each pixel on the nearest row (or column), a tie
//              taking the smaller one, so the line's reverse has the same middle pixels.
//   Rectangle: covers columns left..right-1 and rows top..bottom-1; a one-pixel outline in the
//              pen colour, the inside in the brush colour; the current position is neither used
//              nor changed. Swapped corners are put in order first; a figure with no column or no
//              row draws nothing, and a single pixel takes the pen colour.
//
// Each realisation of the window library draws with its own means: GDI itself on Windows, our
// rasteriser with the same rules elsewhere (ui/raster/Raster.h says how it rounds).
class TCanvas {
 public:
  // An image of its own of that size (a negative extent counts as 0), black.
  TCanvas(std::int32_t width = 0, std::int32_t height = 0);
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;
  ~TCanvas();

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
  std::int32_t Width() const;
  std::int32_t Height() const;

  // The colour of one pixel as red-green-blue; a pixel outside the image reads as -1 (all bits).
  TColor Pixel(std::int32_t x, std::int32_t y) const;

  // The realisation's surface; only the window library itself uses it.
  native::TCanvas& Native() const { return *FNative; }

 private:
  std::unique_ptr<native::TCanvas> FNative;
  TPoint FPenPos;
};

}  // namespace ui
