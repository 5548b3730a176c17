#pragma once

#include <cstdint>

#include "IntfUnit.h"
#include "runtime/Implements.h"
#include "ui/Graphics.h"

namespace pellit {

// A 5 by 5 diagonal cross centred on its position.
class TMark : public runtime::TImplements<TMark, runtime::TInterfacedObject, IDrawable, IMovable, IColored> {
 public:
  TMark(ui::TPoint Position, ui::TColor Color);

  void Draw(ui::TCanvas* Canvas);

  ui::TPoint GetPosition();
  void SetPosition(const ui::TPoint& Point);
  void NudgeUp();
  void NudgeDown();
  void NudgeLeft();
  void NudgeRight();

  ui::TColor GetColor();
  void SetColor(ui::TColor Color);

 protected:
  ui::TColor FColor;
  ui::TPoint FPosition;  // a mark's centre, a square's top-left corner
};

// An outlined rectangle whose top-left corner is the mark's position. It declares the mark's
// interfaces again so that every query on a square finds the square's own bindings: its own
// Draw, and the mark's moving and colour methods.
class TSquare : public runtime::TImplements<TSquare, TMark, IDrawable, ISizeable, IMovable, IColored> {
 public:
  TSquare(ui::TPoint Position, std::int32_t Height, std::int32_t Width, ui::TColor Color);

  void Draw(ui::TCanvas* Canvas);

  std::int32_t GetWidth();
  std::int32_t GetHeight();
  void SetWidth(std::int32_t Value);
  void SetHeight(std::int32_t Value);

 private:
  std::int32_t FHeight;
  std::int32_t FWidth;
};

}  // namespace pellit
