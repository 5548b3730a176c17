#pragma once

#include <string>

#include "Control.h"
#include "Strings.h"

namespace ui {

// A multi-line text box: editable, word wrap on, no scroll bars, Tab moves the focus, Enter
// inserts a line break, sunken border in the window colour. It starts with no lines.
class TMemo : public TControl {
 public:
  TMemo(TForm& parent, std::string name, const TBounds& bounds);

  TStrings& Lines() { return FLines; }

 private:
  TStrings FLines;
};

}  // namespace ui
