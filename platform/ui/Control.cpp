#include "Control.h"

namespace ui {

void TControl::SetAccessibleName(const std::string& name) {
  FAccessibleName = name;
  NativeAccessibleNameChanged();
}

}  // namespace ui
