#include "Win32Accessible.h"
#include "Win32Native.h"
#include "Win32Text.h"

namespace ui {

// A plain push button, never the default one: Enter and Alt with its letter are the loop's
// business (HandleLoopMessage), the click itself arrives at the form as BN_CLICKED.
std::unique_ptr<native::TControl> TWin32Realisation::CreateButton(native::TForm& parent,
                                                                  native::TControlEvents& events,
                                                                  const std::string& caption,
                                                                  const TBounds& bounds) const {
  auto& form = static_cast<TWin32Form&>(parent);
  // A tab stop from the start, as the tab order mostly leaves it.
  auto native = std::make_unique<TWin32Control>(
      NewChildWindow(form, L"BUTTON", WideText(caption), BS_PUSHBUTTON | WS_TABSTOP, bounds), form, events,
      TWin32ControlKind::Button, bounds, caption);
  AnswerAccessibleObjectsOf(native->Window());
  return native;
}

}  // namespace ui
