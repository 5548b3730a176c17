#pragma once

#include <string>

#include "ui/Control.h"

namespace ui::native {

// The realisation's control on a form's window, made by the realisation for one kind of control
// and destroyed with it. Bounds are in the layout's pixels, whatever the screen's density.
class TControl {
 public:
  virtual ~TControl() = default;

  // The control's name, where the toolkit keeps one.
  virtual void SetName(const std::string& name) = 0;
  virtual void Place(const TBounds& bounds) = 0;
  virtual TBounds Bounds() const = 0;
  // The keyboard focus is on the control now.
  virtual bool Focused() const = 0;
  // The control is the one its window gives the focus to, also while the window is not active.
  virtual bool FocusOfWindow() const = 0;
  // Takes the focus; in a window not yet shown, once it is.
  virtual void SetFocus() = 0;
  // Marks the control for a paint; several marks before the next paint give one paint.
  virtual void Invalidate() = 0;
  // Takes the new name for assistive tools, or tells the tools that listen that it changed.
  virtual void AccessibleNameChanged(const std::string& name) = 0;
};

}  // namespace ui::native
