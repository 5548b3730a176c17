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
//
// A paint that fails shows its error once. Until the program asks for a repaint or the window
// changes (shown, resized, another density), the box goes on showing what that paint drew
// before it failed, without running OnPaint again: uncovered, as when the error box closes, it
// would otherwise fail again and bring the box back after every OK. For the same reason a paint
// of an uncovered box that fails with the text of the box just answered shows nothing.
class TPaintBox : public TControl {
 public:
  TPaintBox(TForm& parent, std::string name, const TBounds& bounds);

  TCanvas& Canvas() { return FCanvas; }
  void Invalidate();

  TColor Color;
  TFont Font;
  TNotifyEvent OnPaint;

  // Fills the canvas and runs OnPaint; the native control calls this for each paint.
  void Paint() noexcept;
  // The native control calls this when its window is shown or the box changes size or density.
  void WindowChanged() noexcept;
  // Paints so far, so that tests can tell requests from paints.
  std::int64_t PaintCountForTesting() const { return FPaintCount; }
  // The program's repaint requests so far: a system may paint an uncovered box on its own.
  std::int64_t RepaintRequestsForTesting() const { return FRepaintRequests; }

 private:
  TCanvas FCanvas;
  std::int64_t FPaintCount = 0;
  std::int64_t FRepaintRequests = 0;
  bool FShowsFailedPaint = false;
};

}  // namespace ui
