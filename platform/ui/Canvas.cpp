/*
 * Passes drawing and size requests to the realisation's surface, while the pen position is kept
 * here and handed over with each line.
 */
#include "Canvas.h"

#include "native/Realisation.h"

namespace ui {

TCanvas::TCanvas(std::int32_t width, std::int32_t height) : FNative(native::Realisation().CreateCanvas()) {
  FNative->SetSize(width, height);
}

// Defined here because unique_ptr needs the complete native::TCanvas to delete it, and the header
// only declares that class.
TCanvas::~TCanvas() = default;

void TCanvas::MoveTo(std::int32_t x, std::int32_t y) { FPenPos = {x, y}; }

void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
  const TPoint to{x, y};
  FNative->Line(FPenPos, to, ColorToRGB(Pen.Color));
  // The end pixel was not drawn: after LineTo(3, 0) from (0, 0), a LineTo(3, 3) starts with pixel
  // (3, 0).
  FPenPos = to;
}

void TCanvas::Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  FNative->Rectangle(left, top, right, bottom, ColorToRGB(Pen.Color), ColorToRGB(Brush.Color));
}

void TCanvas::FillRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  FNative->Fill(left, top, right, bottom, ColorToRGB(Brush.Color));
}

void TCanvas::SetSize(std::int32_t width, std::int32_t height) { FNative->SetSize(width, height); }

std::int32_t TCanvas::Width() const { return FNative->Width(); }

std::int32_t TCanvas::Height() const { return FNative->Height(); }

TColor TCanvas::Pixel(std::int32_t x, std::int32_t y) const { return FNative->Pixel(x, y); }

}  // namespace ui
