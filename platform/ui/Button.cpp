/*
 * Makes a push button's native control and runs its click handler through the application's
 * Dispatch.
 */
#include "Button.h"

#include "Application.h"
#include "Form.h"
#include "native/Realisation.h"

namespace ui {

TButton::TButton(TForm& parent, std::string name, const TBounds& bounds, const std::string& caption)
    : TControl(
          parent, std::move(name),
          [&](native::TControlEvents& events) {
            return native::Realisation().CreateButton(parent.Native(), events, caption, bounds);
          },
          bounds),
      FCaption(caption) {}

void TButton::Click() {
  TApplication::Instance().Dispatch([this] {
    // Calling an empty std::function would throw, so a button without a handler does nothing.
    if (OnClick) OnClick(this);
  });
}

}  // namespace ui
