#pragma once

#include <memory>
#include <string>

#include "Control.h"
#include "Strings.h"

namespace ui {

// A multi-line text box: editable, word wrap on, no scroll bars, Tab moves the focus, Enter
// inserts a line break, sunken border in the window colour. It starts with no lines. However a
// person ends a line (Enter or Shift+Enter on either keyboard, or pasting text whose lines end in
// LF, CR LF, CR, U+2028 or U+2029), the box stores a plain line break, the one its line list
// counts.
class TMemo : public TControl {
 public:
  TMemo(TForm& parent, std::string name, const TBounds& bounds);

  ~TMemo() override;

  TStrings& Lines() { return FLines; }

 private:
  std::unique_ptr<native::TText> FText;
  TStrings FLines;
};

}  // namespace ui
