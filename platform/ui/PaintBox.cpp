/*
 * Paints a box into its own canvas when the native control asks. Invalidate only passes a request
 * on; Paint does the drawing and remembers a failure, which blocks further drawing until
 * Invalidate or WindowChanged clears it.
 */
#include "PaintBox.h"

#include "Application.h"
#include "Form.h"
#include "native/Realisation.h"

namespace ui {

TPaintBox::TPaintBox(TForm& parent, std::string name, const TBounds& bounds)
    : TControl(
          parent, std::move(name),
          [&](native::TControlEvents& events) {
            return native::Realisation().CreatePaintBox(parent.Native(), events, bounds);
          },
          bounds),
      Color(parent.Properties().Color),
      Font(parent.Properties().Font) {}

void TPaintBox::Invalidate() {
  ++FRepaintRequests;
  FShowsFailedPaint = false;
  TApplication::Instance().RepaintAsked();
  Native().Invalidate();
}

void TPaintBox::WindowChanged() noexcept {
  FShowsFailedPaint = false;
  TApplication::Instance().RepaintAsked();
}

void TPaintBox::Paint() noexcept {
  // Counted before the early return, so a paint that only shows the kept picture counts too.
  ++FPaintCount;
  if (FShowsFailedPaint) return;
  FShowsFailedPaint = !TApplication::Instance().DispatchDeferred([this] {
    const TBounds bounds = BoundsRect();
    // Resizing clears the image; the fill below paints every pixel anyway.
    if (FCanvas.Width() != bounds.Width || FCanvas.Height() != bounds.Height)
      FCanvas.SetSize(bounds.Width, bounds.Height);
    // The brush takes the form's colour for the fill and only afterwards the box's own, which
    // OnPaint then finds.
    FCanvas.Brush.Color = Parent().Properties().Color;
    FCanvas.FillRect(0, 0, FCanvas.Width(), FCanvas.Height());
    FCanvas.Font = Font;
    FCanvas.Brush.Color = Color;
    if (OnPaint) OnPaint(this);
  });
}

}  // namespace ui
