#pragma once

#include <string>

#include "Control.h"

namespace ui {

enum class TBevelShape { bsBox };
enum class TBevelStyle { bsLowered, bsRaised };

// A one-pixel frame: lowered means top and left edges in the button-shadow colour and bottom
// and right edges in the button-highlight colour.
class TBevel : public TControl {
 public:
  TBevel(TForm& parent, std::string name, const TBounds& bounds);

  TBevelShape Shape = TBevelShape::bsBox;
  TBevelStyle Style = TBevelStyle::bsLowered;
};

}  // namespace ui
