#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Control.h"

namespace ui {

enum class TBevelShape { bsBox };
enum class TBevelStyle { bsLowered, bsRaised };

// A one-pixel frame: lowered means top and left edges in the button-shadow colour and bottom
// and right edges in the button-highlight colour. Only the frame is drawn; inside, the window
// shows through.
class TBevel : public TControl {
 public:
  TBevel(TForm& parent, std::string name, const TBounds& bounds);

  TBevelShape Shape = TBevelShape::bsBox;
  TBevelStyle Style = TBevelStyle::bsLowered;
};

// One edge of a bevel's frame: a rectangle relative to the bevel (left, top, width, height) and
// its colour. Painted in order; the top-right and bottom-left corners belong to the
// bottom-right colour.
struct TBevelEdge {
  TBounds Area;
  TColor Color;
};
std::array<TBevelEdge, 4> BevelEdges(std::int32_t width, std::int32_t height, TBevelStyle style);

}  // namespace ui
