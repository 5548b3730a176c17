#pragma once

// Presses of a window's buttons in each of a person's ways, chosen at random: the mouse, Space
// or Enter on the focused button, and Alt with the button's accelerator letter.

#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FocusModel.h"
#include "RandomRun.h"
#include "UiTesting.h"
#include "ui/Button.h"
#include "ui/Form.h"

namespace ui::testing {

struct TPressable {
  TButton* Button = nullptr;
  std::int32_t Weight = 1;        // how often against the window's other buttons
  char Accelerator = 0;           // 0: none
  std::function<void()> Pressed;  // what the press does to the model, run after it
};

// How often each way is taken, against the window's other kinds of action.
struct TPressWays {
  std::int32_t Mouse = 4;
  std::int32_t Space = 2;
  std::int32_t Enter = 2;
  std::int32_t Accelerator = 3;
  std::int32_t StrayAccelerator = 1;  // Alt with a letter that no button has: nothing happens
};

class TButtonPresses {
 public:
  TButtonPresses(TForm& form, TFocusModel& focus, std::vector<TPressable> buttons)
      : FForm(form), FFocus(focus), FButtons(std::move(buttons)) {}

  // Picks a button by its weight; `withAccelerator` only among those that have one.
  const TPressable& Pick(TSeededGenerator& random, bool withAccelerator = false) const {
    std::int32_t total = 0;
    for (const TPressable& b : FButtons)
      if (!withAccelerator || b.Accelerator != 0) total += b.Weight;
    std::int32_t draw = random.Below(total);
    for (const TPressable& b : FButtons) {
      if (withAccelerator && b.Accelerator == 0) continue;
      if (draw < b.Weight) return b;
      draw -= b.Weight;
    }
    return FButtons.back();
  }

  std::vector<TActionKind> Kinds(const TPressWays& ways,
                                 const std::function<void()>& beforeEach = nullptr) const {
    std::vector<TActionKind> kinds;
    kinds.push_back({"press by mouse", ways.Mouse, nullptr, [this, beforeEach](TSeededGenerator& random) {
                       const TPressable& b = Pick(random);
                       return TStep{"mouse on " + b.Button->Name(), [this, &b, beforeEach] {
                                      if (beforeEach) beforeEach();
                                      ClickWithMouse(*b.Button);
                                      // whether a click moves the focus is the toolkit's affair
                                      FFocus.Forget();
                                      b.Pressed();
                                    }};
                     }});
    for (const TKey key : {TKey::Space, TKey::Enter}) {
      const bool space = key == TKey::Space;
      kinds.push_back({space ? "press by Space" : "press by Enter", space ? ways.Space : ways.Enter, nullptr,
                       [this, beforeEach, key, space](TSeededGenerator& random) {
                         const TPressable& b = Pick(random);
                         return TStep{FFocus.FocusNote(*b.Button) + (space ? "Space" : "Enter") + " on " +
                                          b.Button->Name(),
                                      [this, &b, beforeEach, key] {
                                        if (beforeEach) beforeEach();
                                        FFocus.FocusOn(*b.Button);
                                        PressKey(*b.Button, key);
                                        b.Pressed();
                                      }};
                       }});
    }
    bool anyAccelerator = false;
    for (const TPressable& b : FButtons) anyAccelerator = anyAccelerator || b.Accelerator != 0;
    if (anyAccelerator)
      kinds.push_back(
          {"press by accelerator", ways.Accelerator, nullptr, [this, beforeEach](TSeededGenerator& random) {
             const TPressable& b = Pick(random, true);
             const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(b.Accelerator)));
             return TStep{std::string("Alt+") + letter + " for " + b.Button->Name(),
                          [this, &b, beforeEach, letter] {
                            if (beforeEach) beforeEach();
                            PressAccelerator(FForm, letter);
                            FFocus.Forget();
                            b.Pressed();
                          }};
           }});
    kinds.push_back(
        {"stray accelerator", ways.StrayAccelerator, nullptr, [this](TSeededGenerator& random) {
           const std::string unused = UnusedLetters();
           const char letter =
               unused[static_cast<std::size_t>(random.Below(static_cast<std::int32_t>(unused.size())))];
           return TStep{std::string("Alt+") + letter + ", which no button has",
                        [this, letter] { PressAccelerator(FForm, letter); }};
         }});
    return kinds;
  }

 private:
  std::string UnusedLetters() const {
    std::string unused;
    for (char c : std::string("abcdefghijklmnopqrstuvwxyz0123456789")) {
      bool taken = false;
      for (const TPressable& b : FButtons)
        taken = taken || std::tolower(static_cast<unsigned char>(b.Accelerator)) == c;
      if (!taken) unused += c;
    }
    return unused;
  }

  TForm& FForm;
  TFocusModel& FFocus;
  std::vector<TPressable> FButtons;
};

}  // namespace ui::testing
