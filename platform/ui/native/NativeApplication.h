#pragma once

#include <functional>
#include <string>

namespace ui::native {

class TForm;

// The realisation's application: its toolkit, started once the title is known (the realisation's
// StartApplication), and stopped when this object is destroyed.
class TApplication {
 public:
  virtual ~TApplication() = default;

  // Delivers events until EndLoop.
  virtual void RunLoop() = 0;
  // RunLoop returns once the event being handled is done.
  virtual void EndLoop() = 0;
  // A modal error box, captioned with the title, that returns once it is answered. It belongs to
  // the owner's window, over which it stays; with no owner it stands alone.
  virtual void ShowErrorBox(const std::string& title, const std::string& text, const TForm* owner) = 0;
  // Runs the action from the event loop once it gets to it, in the order posted.
  virtual void Post(std::function<void()> action) = 0;
};

}  // namespace ui::native
