/*
 * Runs a form on top of its native window, passing it the properties, tab order and requests to
 * show or close. The window's events come back through an adapter: closing the main form ends the
 * event loop, and showing a window tells its paint boxes that it changed.
 */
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

// A form's events, as its window tells them.
class TFormEventsOf final : public native::TFormEvents {
 public:
  explicit TFormEventsOf(TForm& form) : FForm(form) {}

  void Closed() override {
    TApplication& application = TApplication::Instance();
    // Closing any other form leaves the event loop running.
    if (application.MainForm() == &FForm) application.Native().EndLoop();
  }
  void Shown() noexcept override {
    for (const auto& control : FForm.Controls())
      if (auto* box = dynamic_cast<TPaintBox*>(control.get())) box->WindowChanged();
  }

 private:
  TForm& FForm;
};

}  // namespace

TPoint native::CentredIn(const TBounds& area, std::int32_t width, std::int32_t height) {
  // A 301 by 200 window in an 800 by 600 area at (0, 0) goes to (249, 200), the half pixel
  // dropped; one 900 wide would start at -50.
  return {area.Left + (area.Width - width) / 2, area.Top + (area.Height - height) / 2};
}

TForm::TForm()
    : FEvents(std::make_unique<TFormEventsOf>(*this)),
      FNative(native::Realisation().CreateForm(TApplication::Instance().Native(), *FEvents)) {}

TForm::~TForm() {
  // Controls first: each takes its native control off the window before the window goes.
  FControls.clear();
}

void TForm::Apply(const TFormProperties& properties) {
  // Stored before any control is added, because a paint box copies its colour and font from here
  // when it is made.
  FProperties = properties;
  FNative->Apply(properties, TitleBoxesFor(properties.BorderStyle, properties.BorderIcons),
                 properties.BorderStyle == TBorderStyle::bsDialog ? native::TFormRole::Dialog
                                                                  : native::TFormRole::Window);
}

void TForm::SetTabOrder(const std::vector<TControl*>& order) {
  std::vector<native::TControl*> natives;
  natives.reserve(order.size());
  for (TControl* control : order) natives.push_back(&control->Native());
  FNative->SetTabOrder(natives);
  // The first stop has the focus when the window first becomes active.
  if (!order.empty()) order.front()->SetFocus();
}

void TForm::RunCreate() {
  // Called directly, not through Dispatch as OnDestroy is, so an exception from the handler leaves
  // Load.
  if (OnCreate) OnCreate(this);
}

void TForm::BeforeDestruction() {
  if (FDestroying) return;
  // Set before the handler runs, so a second call, even from inside the handler, does nothing.
  FDestroying = true;
  if (OnDestroy) TApplication::Instance().Dispatch([this] { OnDestroy(this); });
}

// Names must match exactly, case included; of two equal names the control created first is found.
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
