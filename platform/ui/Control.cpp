#include "AccessibleName.h"
#include "Control.h"

namespace ui {

namespace {
TAccessibleNameSink accessibleNameSink = nullptr;
}  // namespace

void SetAccessibleNameSink(TAccessibleNameSink sink) noexcept { accessibleNameSink = sink; }

void TControl::SetAccessibleName(const std::string& name) {
  FAccessibleName = name;
  if (accessibleNameSink != nullptr) accessibleNameSink(*this);
}

}  // namespace ui
