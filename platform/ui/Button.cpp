#include "Button.h"

#include "Application.h"

namespace ui {

void TButton::Click() {
  TApplication::Instance().Dispatch([this] {
    if (OnClick) OnClick(this);
  });
}

}  // namespace ui
