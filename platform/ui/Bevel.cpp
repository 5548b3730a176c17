/*
 * Makes the bevel's native control through the realisation and works out the four coloured strips
 * that form its frame.
 */
#include "Bevel.h"

#include "Form.h"
#include "native/Realisation.h"

namespace ui {

TBevel::TBevel(TForm& parent, std::string name, const TBounds& bounds)
    : TControl(
          parent, std::move(name),
          [&](native::TControlEvents& events) {
            return native::Realisation().CreateBevel(parent.Native(), events, bounds);
          },
          bounds) {}

std::array<TBevelEdge, 4> BevelEdges(std::int32_t width, std::int32_t height, TBevelStyle style) {
  const bool lowered = style == TBevelStyle::bsLowered;
  const TColor topLeft = lowered ? clBtnShadow : clBtnHighlight;
  const TColor bottomRight = lowered ? clBtnHighlight : clBtnShadow;
  // For 10 by 5 the strips are (0, 0, 9, 1), (0, 0, 1, 4), (9, 0, 1, 5) and (0, 4, 10, 1).
  return {{
      {{0, 0, width - 1, 1}, topLeft},
      {{0, 0, 1, height - 1}, topLeft},
      {{width - 1, 0, 1, height}, bottomRight},
      {{0, height - 1, width, 1}, bottomRight},
  }};
}

}  // namespace ui
