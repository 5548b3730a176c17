#include "Win32Accessible.h"
#include "Win32Native.h"
#include "Win32Text.h"
#include "ui/Button.h"

namespace ui {

// A plain push button, never the default one: Enter and Alt with its letter are the loop's
// business (HandleLoopMessage), the click itself arrives at the form as BN_CLICKED.
TButton::TButton(TForm& parent, std::string name, const TBounds& bounds, const std::string& caption)
    : TControl(parent, std::move(name),
               std::make_unique<TNative>(NewChildWindow(parent, L"BUTTON", WideText(caption), BS_PUSHBUTTON)),
               bounds),
      FCaption(caption) {
  AnswerAccessibleObjectsOf(WindowOf(*this));
}

}  // namespace ui
