#pragma once

#include <cstdint>

#include "ui/Graphics.h"

namespace ui::native {

// The realisation's drawing surface, with the rules ui/Canvas.h states. Colours come resolved,
// as plain red-green-blue values.
class TCanvas {
 public:
  virtual ~TCanvas() = default;

  // Resizes the image (a negative extent counts as 0) and makes every pixel black.
  virtual void SetSize(std::int32_t width, std::int32_t height) = 0;
  virtual std::int32_t Width() const = 0;
  virtual std::int32_t Height() const = 0;
  // Red-green-blue; a pixel outside the image reads as -1 (all bits).
  virtual TColor Pixel(std::int32_t x, std::int32_t y) const = 0;

  virtual void Line(TPoint from, TPoint to, TColor pen) = 0;
  virtual void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                         TColor pen, TColor brush) = 0;
  virtual void Fill(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                    TColor color) = 0;
};

}  // namespace ui::native
