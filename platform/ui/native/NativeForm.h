#pragma once

#include <vector>

#include "ui/Layout.h"

namespace ui::native {

class TControl;

// The boxes of a window's title bar, as the window library decides them from the layout.
struct TTitleBoxes {
  bool SystemMenu = false;  // with the close box
  bool Minimize = false;
  bool Maximize = false;
};

// The realisation's top-level window of one form, made hidden.
class TForm {
 public:
  virtual ~TForm() = default;

  // Takes the caption, frame, title-bar boxes, client size, colours and font of the properties;
  // a frame that is not sizeable keeps that client size. The first call comes before any other
  // and before any control is made on the form, so a toolkit may make its window only then.
  virtual void Apply(const TFormProperties& properties, const TTitleBoxes& boxes) = 0;
  // Tab and Shift+Tab visit the controls in this order; controls not in it take no focus from them.
  virtual void SetTabOrder(const std::vector<TControl*>& order) = 0;
  // Shows the window (centred on the screen's work area, frame and all, when asked) and activates it.
  virtual void Show(bool centred) = 0;
  // As the user's close box.
  virtual void Close() = 0;
  virtual bool Visible() const = 0;
};

}  // namespace ui::native
