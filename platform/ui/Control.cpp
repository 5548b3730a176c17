/*
 * Joins a control to its native counterpart. Calls on the control go down to the native one;
 * events come back through an adapter, which finds the kind of control by dynamic_cast and calls
 * it.
 */
#include "Control.h"

#include "Bevel.h"
#include "Button.h"
#include "Form.h"
#include "PaintBox.h"
#include "native/NativeControl.h"
#include "native/NativeEvents.h"

namespace ui {

namespace {

// A control's events, passed on to the kind of control that raises them.
class TControlEventsOf final : public native::TControlEvents {
 public:
  explicit TControlEventsOf(TControl& control) : FControl(control) {}

  void Pressed() override {
    if (auto* button = dynamic_cast<TButton*>(&FControl)) button->Click();
  }
  const native::TCanvas& Paint() noexcept override {
    // A reference cast throws for any other kind of control, which would end the program in a
    // noexcept function.
    auto& box = dynamic_cast<TPaintBox&>(FControl);
    box.Paint();
    return box.Canvas().Native();
  }
  void WindowChanged() noexcept override {
    if (auto* box = dynamic_cast<TPaintBox*>(&FControl)) box->WindowChanged();
  }
  std::array<TBevelEdge, 4> BevelEdges(std::int32_t width, std::int32_t height) const override {
    const auto* bevel = dynamic_cast<const TBevel*>(&FControl);
    return ui::BevelEdges(width, height, bevel != nullptr ? bevel->Style : TBevelStyle::bsLowered);
  }

 private:
  TControl& FControl;
};

}  // namespace

// While this constructor runs, the object is not yet its derived kind: Pressed and WindowChanged
// raised now do nothing, and a Paint would end the program.
TControl::TControl(TForm& parent, std::string name, const TNativeMaker& makeNative, const TBounds& bounds)
    : FParent(parent),
      FName(std::move(name)),
      FEvents(std::make_unique<TControlEventsOf>(*this)),
      FNative(makeNative(*FEvents)) {
  FNative->SetName(FName);
  FNative->Place(bounds);
}

// Defined here, where the native types held by unique_ptr are complete.
TControl::~TControl() = default;

TBounds TControl::BoundsRect() const { return FNative->Bounds(); }

bool TControl::Focused() const { return FNative->Focused(); }

void TControl::SetFocus() { FNative->SetFocus(); }

void TControl::SetAccessibleName(const std::string& name) {
  FAccessibleName = name;
  FNative->AccessibleNameChanged(FAccessibleName);
}

}  // namespace ui
