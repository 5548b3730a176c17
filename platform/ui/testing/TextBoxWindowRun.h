#pragma once

// One fresh window's random run for a window of buttons and a text box: the box's model, the
// focus, a person's edits and presses and repaints, and the checks of what the box and the focus
// must be. A program's run gives the buttons and what each press does to the model, and checks
// what else its window must hold.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "ButtonPresses.h"
#include "FocusModel.h"
#include "MemoEdits.h"
#include "MemoModel.h"
#include "RandomRun.h"
#include "UiTesting.h"
#include "WindowRepaint.h"
#include "ui/Form.h"
#include "ui/Memo.h"

namespace ui::testing {

class TTextBoxWindowRun {
 public:
  TTextBoxWindowRun(const TTextBoxWindowRun&) = delete;
  TTextBoxWindowRun& operator=(const TTextBoxWindowRun&) = delete;
  virtual ~TTextBoxWindowRun() = default;

  std::vector<TActionKind> Kinds() {
    std::vector<TActionKind> kinds = FPresses.Kinds({.Mouse = 6, .Space = 3, .Enter = 3});
    for (TActionKind& kind : FEdits.Kinds()) kinds.push_back(std::move(kind));
    kinds.push_back(FFocus.TabKind());
    kinds.push_back(WindowRepaintKind(FForm));
    return kinds;
  }

  ::testing::AssertionResult Matches() {
    ProcessEvents();
    if (auto own = MatchesToo(); !own) return own;
    if (auto memo = FEdits.Matches(); !memo) return memo;
    return FFocus.Matches();
  }

 protected:
  // `buttons` are given the box's model, to which their presses write.
  TTextBoxWindowRun(TForm& form, TMemo& memo, std::vector<TControl*> tabOrder,
                    const std::function<std::vector<TPressable>(TMemoModel&)>& buttons)
      : FForm(form),
        FFocus(form, std::move(tabOrder)),
        FEdits(memo, FModel, FFocus),
        FPresses(form, FFocus, buttons(FModel)) {
    // Where the caret is once Tab brings the focus into the box is the toolkit's affair.
    FFocus.OnTabbedInto = [this, &memo](TControl& control) {
      if (&control == &memo) FModel.ForgetCaret();
    };
  }

  // What the program's window holds besides the box and the focus, once events are processed.
  virtual ::testing::AssertionResult MatchesToo() { return ::testing::AssertionSuccess(); }

  TMemoModel FModel;

 private:
  TForm& FForm;
  TFocusModel FFocus;
  TMemoEdits FEdits;
  TButtonPresses FPresses;
};

}  // namespace ui::testing
