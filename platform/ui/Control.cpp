/*
 * Forwards a control's geometry, focus and accessible name to the native control it owns. The
 * constructor hands over the name and bounds, so the native control has both before anything else
 * here reaches it.
 */
#include "Control.h"

#include "Form.h"
#include "native/NativeControl.h"

namespace ui {

TControl::TControl(TForm& parent, std::string name, std::unique_ptr<native::TControl> native,
                   const TBounds& bounds)
    : FParent(parent), FName(std::move(name)), FNative(std::move(native)) {
  FNative->SetName(FName);
  FNative->Place(bounds);
}

TControl::~TControl() = default;

TBounds TControl::BoundsRect() const { return FNative->Bounds(); }

bool TControl::Focused() const { return FNative->Focused(); }

void TControl::SetFocus() { FNative->SetFocus(); }

void TControl::SetAccessibleName(const std::string& name) {
  FAccessibleName = name;
  FNative->AccessibleNameChanged(FAccessibleName);
}

}  // namespace ui
