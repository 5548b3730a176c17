#pragma once

#include <functional>
#include <string>

namespace ui {
class TForm;
}  // namespace ui

namespace ui::native {

// The realisation's application: its toolkit, started once the title is known (the realisation's
// StartApplication), and stopped when this object is destroyed.
class TApplication {
 public:
  virtual ~TApplication() = default;

  // Delivers events until the main form closes.
  virtual void RunLoop() = 0;
  // A modal error box, captioned with the title, that returns once it is answered. It belongs to
  // the owner's window, over which it stays; with no owner it stands alone.
  virtual void ShowErrorBox(const std::string& title, const std::string& text, const ui::TForm* owner) = 0;
  // Runs the action from the event loop once it gets to it, in the order posted.
  virtual void Post(std::function<void()> action) = 0;
};

}  // namespace ui::native
