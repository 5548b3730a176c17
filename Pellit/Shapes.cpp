/*
 * Implements the shapes' drawing, moving, colouring and sizing on plain stored fields. Setters and
 * nudges change only those fields and repaint nothing, so the caller has to get the shapes drawn
 * again, when Draw reads the fields afresh.
 */
#include "Shapes.h"

#include "ui/Canvas.h"

namespace pellit {

namespace {
// Positions and sizes are unchecked 32-bit integers: sums wrap around instead of overflowing.
std::int32_t Plus(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
}  // namespace

TMark::TMark(ui::TPoint Position, ui::TColor Color) : FColor(Color), FPosition(Position) {}

void TMark::Draw(ui::TCanvas* Canvas) {
  const auto [X, Y] = FPosition;
  Canvas->Pen.Color = FColor;
  Canvas->MoveTo(Plus(X, -2), Plus(Y, -2));
  // LineTo leaves out its end point, hence 3 and not 2: around (10, 10) this stroke covers (8, 8)
  // to (12, 12), and the next one (8, 12) to (12, 8).
  Canvas->LineTo(Plus(X, 3), Plus(Y, 3));
  Canvas->MoveTo(Plus(X, -2), Plus(Y, 2));
  Canvas->LineTo(Plus(X, 3), Plus(Y, -3));
}

ui::TPoint TMark::GetPosition() { return FPosition; }

void TMark::SetPosition(const ui::TPoint& Point) { FPosition = Point; }

void TMark::NudgeUp() { FPosition.Y = Plus(FPosition.Y, -1); }

void TMark::NudgeDown() { FPosition.Y = Plus(FPosition.Y, 1); }

void TMark::NudgeLeft() { FPosition.X = Plus(FPosition.X, -1); }

void TMark::NudgeRight() { FPosition.X = Plus(FPosition.X, 1); }

ui::TColor TMark::GetColor() { return FColor; }

void TMark::SetColor(ui::TColor Color) { FColor = Color; }

// Height comes before Width; both are plain integers, so swapped arguments would compile
// unnoticed.
TSquare::TSquare(ui::TPoint Position, std::int32_t Height, std::int32_t Width, ui::TColor Color)
    : TImplements(Position, Color), FHeight(Height), FWidth(Width) {}

void TSquare::Draw(ui::TCanvas* Canvas) {
  const auto [X, Y] = FPosition;
  Canvas->Pen.Color = FColor;
  Canvas->Rectangle(X, Y, Plus(X, FWidth), Plus(Y, FHeight));
}

std::int32_t TSquare::GetWidth() { return FWidth; }

std::int32_t TSquare::GetHeight() { return FHeight; }

void TSquare::SetWidth(std::int32_t Value) { FWidth = Value; }

void TSquare::SetHeight(std::int32_t Value) { FHeight = Value; }

}  // namespace pellit
