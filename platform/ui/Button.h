#pragma once

#include <string>

#include "Control.h"

namespace ui {

// A push button. A focused button is pressed by Space and by Enter; a caption letter after "&"
// is its accelerator: shown underlined, Alt with it presses the button at once, from anywhere
// in the window, once per key press.
class TButton : public TControl {
 public:
  TButton(TForm& parent, std::string name, const TBounds& bounds, const std::string& caption);

  const std::string& Caption() const { return FCaption; }
  // Presses the button as the user does: runs OnClick through the application's error handling.
  void Click();

  TNotifyEvent OnClick;

 private:
  std::string FCaption;
};

}  // namespace ui
