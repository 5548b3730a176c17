#include "Form.h"

#include "Application.h"

namespace ui {

void TForm::RunCreate() {
  if (OnCreate) OnCreate(this);
}

void TForm::BeforeDestruction() {
  if (FDestroying) return;
  FDestroying = true;
  if (OnDestroy) TApplication::Instance().Dispatch([this] { OnDestroy(this); });
}

TControl* TForm::FindControl(const std::string& name) const {
  for (const auto& control : FControls)
    if (control->Name() == name) return control.get();
  return nullptr;
}

}  // namespace ui
