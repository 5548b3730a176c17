#include "Form.h"

#include "Application.h"
#include "native/Realisation.h"

namespace ui {

namespace {

// A dialog frame has no minimise or maximise box, whatever the icons say.
native::TTitleBoxes TitleBoxesFor(TBorderStyle style, TBorderIcons icons) {
  const bool dialog = style == TBorderStyle::bsDialog;
  return {.SystemMenu = icons.biSystemMenu,
          .Minimize = !dialog && icons.biMinimize,
          .Maximize = !dialog && icons.biMaximize};
}

}  // namespace

TForm::TForm() : FNative(native::Realisation().CreateForm(*this)) {}

TForm::~TForm() {
  // Controls first: each takes its native control off the window before the window goes.
  FControls.clear();
}

void TForm::Apply(const TFormProperties& properties) {
  FProperties = properties;
  FNative->Apply(properties, TitleBoxesFor(properties.BorderStyle, properties.BorderIcons));
}

void TForm::SetTabOrder(const std::vector<TControl*>& order) {
  FNative->SetTabOrder(order);
  // The first stop has the focus when the window first becomes active.
  if (!order.empty()) order.front()->SetFocus();
}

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

TControl* TForm::ActiveControl() const {
  for (const auto& control : FControls)
    if (control->Native().FocusOfWindow()) return control.get();
  return nullptr;
}

void TForm::Show() { FNative->Show(FProperties.Position == TPosition::poScreenCenter); }

void TForm::Close() { FNative->Close(); }

bool TForm::Visible() const { return FNative->Visible(); }

}  // namespace ui
