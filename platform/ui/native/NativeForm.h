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

// How assistive tools are to take the window.
enum class TFormRole { Window, Dialog };

// Where a window of that outer size, frame and all, lies in the middle of the area (the screen's
// work area); a window larger than the area sticks out on both sides alike.
TPoint CentredIn(const TBounds& area, std::int32_t width, std::int32_t height);

// The realisation's top-level window of one form, made hidden.
class TForm {
 public:
  virtual ~TForm() = default;

  // Takes the caption, frame, title-bar boxes, role, client size, colours and font of the
  // properties; a frame that is not sizeable keeps that client size. The first call comes before
  // any other and before any control is made on the form, so a toolkit may make its window only
  // then.
  virtual void Apply(const TFormProperties& properties, const TTitleBoxes& boxes, TFormRole role) = 0;
  // Tab and Shift+Tab visit the controls in this order; controls not in it take no focus from them.
  virtual void SetTabOrder(const std::vector<TControl*>& order) = 0;
  // Shows the window (CentredIn the screen's work area when asked) and activates it.
  virtual void Show(bool centred) = 0;
  // As the user's close box.
  virtual void Close() = 0;
  virtual bool Visible() const = 0;
};

}  // namespace ui::native
