#pragma once

// Which control a window's keyboard focus must be on, as a person moves it by Tab and
// Shift+Tab or by focusing a control, with the random actions that do so.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "RandomRun.h"
#include "UiTesting.h"
#include "ui/Form.h"

namespace ui::testing {

class TFocusModel {
 public:
  // `tabOrder` as the layout gives it; the first has the focus when the window opens.
  TFocusModel(TForm& form, std::vector<TControl*> tabOrder)
      : FForm(form), FTabOrder(std::move(tabOrder)), FFocused(FTabOrder.front()) {}

  // A mouse press or an accelerator: whether it moves the focus is the toolkit's affair.
  void Forget() { FFocused = nullptr; }
  // Steps that need the focus on `control` first say so in their description, then put it
  // there when they are performed, unless the model knows it is there already.
  std::string FocusNote(const TControl& control) const {
    return FFocused == &control ? "" : "focus " + control.Name() + ", ";
  }
  void FocusOn(TControl& control) {
    if (FFocused == &control) return;
    control.SetFocus();
    FFocused = &control;
  }

  // Called when Tab or Shift+Tab brings the focus to a control.
  std::function<void(TControl&)> OnTabbedInto;

  // Tab or Shift+Tab on the focused control (one chosen at random when the model does not know
  // which has it).
  TActionKind TabKind() {
    return {"tab", 2, nullptr, [this](TSeededGenerator& random) {
              const bool back = random.OneIn(2);
              TControl& from = FFocused != nullptr ? *FFocused : *random.Among(FTabOrder);
              return TStep{FocusNote(from) + (back ? "Shift+Tab" : "Tab"), [this, &from, back] {
                             FocusOn(from);
                             PressKey(from, back ? TKey::BackTab : TKey::Tab);
                             FFocused = Neighbour(from, back);
                             if (OnTabbedInto) OnTabbedInto(*FFocused);
                           }};
            }};
  }

  ::testing::AssertionResult Matches() const {
    if (FFocused == nullptr) return ::testing::AssertionSuccess();
    const std::string now = FocusedName(FForm);
    if (now == FFocused->Name()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the focus is on \"" << now << "\", not on " << FFocused->Name();
  }

 private:
  TControl* Neighbour(const TControl& from, bool back) const {
    const auto n = static_cast<std::int32_t>(FTabOrder.size());
    std::int32_t at = 0;
    while (FTabOrder[static_cast<std::size_t>(at)] != &from) ++at;
    return FTabOrder[static_cast<std::size_t>((at + (back ? n - 1 : 1)) % n)];
  }

  TForm& FForm;
  std::vector<TControl*> FTabOrder;
  TControl* FFocused;
};

}  // namespace ui::testing
