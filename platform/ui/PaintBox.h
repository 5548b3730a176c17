#pragma once

#include <cstdint>
#include <string>

#include "Canvas.h"
#include "Control.h"

namespace ui {

// A drawing area. Invalidate only asks for a paint; several requests before the next paint
// give one paint. Before OnPaint runs, the area is filled with the window colour, the canvas
// takes the box's font and a solid brush in the box's colour, and the pen keeps the colour the
// last drawing left. Drawing is relative to the box's top-left corner and clipped to it.
class TPaintBox : public TControl {
 public:
  TPaintBox(TForm& parent, std::string name, const TBounds& bounds);

  TCanvas& Canvas() { return FCanvas; }
  void Invalidate();

  TColor Color;
  TFont Font;
  TNotifyEvent OnPaint;

  // Fills the canvas and runs OnPaint; the native control calls this for each paint.
  void Paint();
  // Paints so far, so that tests can tell requests from paints.
  std::int64_t PaintCount() const { return FPaintCount; }

 private:
  TCanvas FCanvas;
  std::int64_t FPaintCount = 0;
};

}  // namespace ui
