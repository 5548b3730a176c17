// The parts of the test driver that need no toolkit: they drive the window through the rest.
#include "UiTesting.h"

#include <utility>

#include "ui/Application.h"

namespace ui::testing {

void Post(std::function<void()> action) { TApplication::Instance().Post(std::move(action)); }

std::vector<std::string> TabOrder(TForm& form) {
  // Real Tab presses from the control that has the focus, until the focus comes back to it.
  std::vector<std::string> names;
  const std::string first = FocusedName(form);
  if (first.empty()) return names;
  names.push_back(first);
  for (std::size_t i = 0; i < form.Controls().size(); ++i) {
    PressKey(*form.ActiveControl(), TKey::Tab);
    const std::string now = FocusedName(form);
    if (now == first || now.empty()) break;
    names.push_back(now);
  }
  return names;
}

std::string FocusedName(const TForm& form) {
  const TControl* control = form.ActiveControl();
  return control != nullptr ? control->Name() : std::string();
}

}  // namespace ui::testing
