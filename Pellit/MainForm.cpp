/*
 * Keeps a list of shapes and edits and draws them through the interfaces they answer to. Two
 * buttons append a square or a mark at a generated position; the nudge, grow and paint handlers
 * walk the list and ask each entry for the interface they need. Click handlers never draw: they
 * change the list or its shapes and invalidate the paint box, which leaves the drawing to
 * PaintBox1Paint. The list exists only from FormCreate to FormDestroy, and the handlers use it
 * without a null check.
 */
#include "MainForm.h"

#include <cstdint>

#include "Random.h"
#include "Shapes.h"
#include "runtime/Casts.h"

namespace pellit {

using runtime::Counted;
using runtime::Create;
using runtime::IUnknown;

TForm1* Form1 = nullptr;

// clang-format off: a table, aligned by hand
const ui::TFormLayout<TForm1> TForm1::Layout{
    .Controls = {
        //           field                    name             left top  width height  caption         tab handler, spoken name
        ui::Bevel(   &TForm1::Bevel1,         "Bevel1",        {120, 8,   289, 289}),
        ui::PaintBox(&TForm1::PaintBox1,      "PaintBox1",     {128, 16,  273, 273},                       &TForm1::PaintBox1Paint, "Drawing"),
        ui::Button(  &TForm1::btnNewSquare,   "btnNewSquare",  {8,   8,   89,  25},   "New &Square",   0,  &TForm1::btnNewSquareClick),
        ui::Button(  &TForm1::btnNewMark,     "btnNewMark",    {8,   40,  89,  25},   "New &Mark",     1,  &TForm1::btnNewMarkClick),
        ui::Button(  &TForm1::btnClear,       "btnClear",      {8,   72,  89,  25},   "&Clear",        2,  &TForm1::btnClearClick),
        ui::Button(  &TForm1::btnNudgeLeft,   "btnNudgeLeft",  {8,   120, 89,  25},   "Nudge &Left",   3,  &TForm1::btnNudgeLeftClick),
        ui::Button(  &TForm1::btnNudgeRight,  "btnNudgeRight", {8,   152, 89,  25},   "Nudge &Right",  4,  &TForm1::btnNudgeRightClick),
        ui::Button(  &TForm1::btnNudgeUp,     "btnNudgeUp",    {8,   184, 89,  25},   "Nudge &Up",     5,  &TForm1::btnNudgeUpClick),
        ui::Button(  &TForm1::btnNudgeDown,   "btnNudgeDown",  {8,   216, 89,  25},   "Nudge &Down",   6,  &TForm1::btnNudgeDownClick),
        ui::Button(  &TForm1::btnGrow,        "btnGrow",       {8,   264, 89,  25},   "&Grow",         7,  &TForm1::btnGrowClick),
    },
    .Properties = {.Caption = "Graphics Demo", .ClientWidth = 421, .ClientHeight = 307},
    .OnCreate = &TForm1::FormCreate,
    .OnDestroy = &TForm1::FormDestroy,
};
// clang-format on

namespace {
// Sizes are unchecked 32-bit integers: growing past the largest wraps instead of overflowing.
std::int32_t OneMore(std::int32_t Value) {
  // Added as unsigned because signed overflow is undefined in C++: 2147483647 becomes 2147483648,
  // which converts back to -2147483648.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(Value) + 1u);
}
}  // namespace

void TForm1::FormCreate(runtime::TObject*) { FShapes = std::make_unique<runtime::TInterfaceList>(); }

void TForm1::FormDestroy(runtime::TObject*) {
  // Must come before the reset, since ClearShapes dereferences FShapes and the reset leaves it
  // null.
  ClearShapes();
  FShapes.reset();
}

void TForm1::ClearShapes() { FShapes->Clear(); }

void TForm1::btnNewSquareClick(runtime::TObject*) {
  // Four draws in this order, one statement each: the order fixes the shapes of every run.
  const std::int32_t Height = RandomBelow(20) + 40;
  // RandomBelow(20) gives 0 to 19, so each side is 40 to 59.
  const std::int32_t Width = RandomBelow(20) + 40;
  // The corner lies at 10 to 209 on each axis; with the longest side, 59, the far edge is at most
  // 268, inside the 273-pixel paint box.
  const std::int32_t Y = RandomBelow(200) + 10;
  const std::int32_t X = RandomBelow(200) + 10;
  // If the append fails, this reference is the only one and takes the square with it.
  const Counted<IUnknown> Shape = Create<TSquare>(ui::TPoint{X, Y}, Height, Width, ui::clBlack);
  FShapes->Add(Shape);
  PaintBox1->Invalidate();
}

void TForm1::btnNewMarkClick(runtime::TObject*) {
  // Y is drawn before X, as for a square; swapping the two would exchange the coordinates that a
  // given generator state produces. The cross reaches 2 pixels from its centre, so it spans at
  // most 8 to 211.
  const std::int32_t Y = RandomBelow(200) + 10;
  const std::int32_t X = RandomBelow(200) + 10;
  const Counted<IUnknown> Shape = Create<TMark>(ui::TPoint{X, Y}, ui::clBlue);
  FShapes->Add(Shape);
  PaintBox1->Invalidate();
}

void TForm1::btnClearClick(runtime::TObject*) {
  ClearShapes();
  PaintBox1->Invalidate();
}

// Calling through a pointer to a virtual member still dispatches on the object, so one loop serves
// all four directions and both kinds of shape.
void TForm1::NudgeShapes(void (IMovable::*Nudge)()) {
  Counted<IUnknown> Unk;
  Counted<IMovable> Movable;
  // Read once for the whole walk, which holds because nudging changes positions and not the list.
  const std::int32_t Count = FShapes->Count();
  for (std::int32_t I = 0; I < Count; ++I) {
    Unk = FShapes->Get(I);
    // Nothing is skipped here, unlike in btnGrowClick: marks and squares both declare IMovable. A
    // new kind of shape must do so too.
    runtime::AssignAs(Movable, Unk);
    (Movable.Get()->*Nudge)();
  }
  PaintBox1->Invalidate();
}

void TForm1::btnNudgeLeftClick(runtime::TObject*) { NudgeShapes(&IMovable::NudgeLeft); }

void TForm1::btnNudgeRightClick(runtime::TObject*) { NudgeShapes(&IMovable::NudgeRight); }

void TForm1::btnNudgeUpClick(runtime::TObject*) { NudgeShapes(&IMovable::NudgeUp); }

void TForm1::btnNudgeDownClick(runtime::TObject*) { NudgeShapes(&IMovable::NudgeDown); }

void TForm1::btnGrowClick(runtime::TObject*) {
  Counted<IUnknown> Unk;
  Counted<ISizeable> Sizeable;
  const std::int32_t Count = FShapes->Count();
  for (std::int32_t I = 0; I < Count; ++I) {
    Unk = FShapes->Get(I);
    // Whether a shape grows is the shape's answer: marks say no and are skipped.
    if (runtime::Query(Unk, Sizeable) != runtime::S_OK) continue;
    // Only the size changes, so a square grows to the right and downwards from a fixed top-left
    // corner: 40 by 59 becomes 41 by 60.
    const std::int32_t Width = Sizeable->GetWidth();
    Sizeable->SetWidth(OneMore(Width));
    const std::int32_t Height = Sizeable->GetHeight();
    Sizeable->SetHeight(OneMore(Height));
  }
  PaintBox1->Invalidate();
}

void TForm1::PaintBox1Paint(runtime::TObject*) {
  Counted<IUnknown> Unk;
  Counted<IDrawable> Drawable;
  const std::int32_t Count = FShapes->Count();
  // List order is drawing order, so a shape added later is painted over the earlier ones.
  for (std::int32_t I = 0; I < Count; ++I) {
    Unk = FShapes->Get(I);
    runtime::AssignAs(Drawable, Unk);
    Drawable->Draw(&PaintBox1->Canvas());
  }
}

}  // namespace pellit
