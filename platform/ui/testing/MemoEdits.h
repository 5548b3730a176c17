#pragma once

// A person's edits in a multi-line text box, chosen at random and done both on the real box
// and on its model, and the check that the box shows what the model holds.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Expectations.h"
#include "FocusModel.h"
#include "MemoModel.h"
#include "RandomRun.h"
#include "UiTesting.h"
#include "ui/Memo.h"

namespace ui::testing {

class TMemoEdits {
 public:
  TMemoEdits(TMemo& memo, TMemoModel& model, TFocusModel& focus)
      : FMemo(memo), FModel(model), FFocus(focus) {}

  // Typing, line breaks, deleting, caret moves and selections by keys, placing the caret and
  // selecting as a mouse does, pasting, and every other way of ending a line.
  std::vector<TActionKind> Kinds() {
    std::vector<TActionKind> kinds = Regular();
    for (TActionKind& kind : OtherLineEnds()) kinds.push_back(std::move(kind));
    return kinds;
  }

  std::vector<TActionKind> Regular() {
    const auto known = [this] { return FModel.CaretKnown(); };
    const auto collapsed = [this] { return FModel.CaretKnown() && !FModel.HasSelection(); };
    // Home and End go to the ends of the line as shown, which a wrapped line differs from; a
    // line this short fits the box on every toolkit, so there they go to the text's line ends.
    const auto unwrapped = [this] {
      const std::int32_t caret = FModel.Caret();
      return FModel.CaretKnown() && FModel.LineEnd(caret) - FModel.LineStart(caret) <= kUnwrappedLine;
    };
    return {
        {"type", 10, known,
         [this](TSeededGenerator& random) {
           const std::string word = Word(random);
           return Step("type \"" + word + "\"", [this, word] {
             TypeText(FMemo, word);
             FModel.Replace(word);
           });
         }},
        {"enter", 4, known,
         [this](TSeededGenerator&) {
           return Step("Enter", [this] {
             PressKey(FMemo, TKey::Enter);
             FModel.Replace("\n");
           });
         }},
        {"backspace", 3, known,
         [this](TSeededGenerator&) {
           return Step("Backspace", [this] {
             PressKey(FMemo, TKey::Backspace);
             FModel.Backspace();
           });
         }},
        {"delete", 2, known,
         [this](TSeededGenerator&) {
           return Step("Delete", [this] {
             PressKey(FMemo, TKey::Delete);
             FModel.Delete();
           });
         }},
        // Without Shift and with a selection, the arrows differ by toolkit: one goes to the
        // selection's edge, another one character from the caret.
        {"arrow", 4, collapsed,
         [this](TSeededGenerator& random) {
           const bool left = random.OneIn(2);
           return Step(left ? "Left" : "Right", [this, left] {
             PressKey(FMemo, left ? TKey::Left : TKey::Right);
             FModel.MoveCaret(FModel.Caret() + (left ? -1 : 1), false);
           });
         }},
        {"shift arrow", 4, known,
         [this](TSeededGenerator& random) {
           const bool left = random.OneIn(2);
           return Step(left ? "Shift+Left" : "Shift+Right", [this, left] {
             PressKey(FMemo, left ? TKey::Left : TKey::Right, {.Shift = true});
             FModel.MoveCaret(FModel.Caret() + (left ? -1 : 1), true);
           });
         }},
        {"home or end", 2, [collapsed, unwrapped] { return collapsed() && unwrapped(); },
         [this](TSeededGenerator& random) { return LineEndStep(random, false); }},
        {"shift home or end", 2, unwrapped,
         [this](TSeededGenerator& random) { return LineEndStep(random, true); }},
        // Ctrl+Home and Ctrl+End drop any selection, so they need no known caret.
        {"ctrl home or end", 1, nullptr,
         [this](TSeededGenerator& random) { return TextEndStep(random, false); }},
        {"shift ctrl home or end", 1, known,
         [this](TSeededGenerator& random) { return TextEndStep(random, true); }},
        {"set caret", 2, nullptr,
         [this](TSeededGenerator& random) {
           const std::int32_t at = random.Between(0, FModel.Length());
           return Step("caret to " + std::to_string(at), [this, at] {
             SetCaret(FMemo, at);
             FModel.MoveCaret(at, false);
           });
         }},
        {"select", 3, nullptr,
         [this](TSeededGenerator& random) {
           const std::int32_t from = random.Between(0, FModel.Length());
           const std::int32_t to = random.Between(0, FModel.Length());
           return Step("select " + std::to_string(from) + ".." + std::to_string(to), [this, from, to] {
             Select(FMemo, from, to);
             FModel.Select(from, to);
           });
         }},
        {"paste", 1, known,
         [this](TSeededGenerator& random) {
           std::string text = Word(random);
           for (std::int32_t n = random.Below(3); n > 0; --n) {
             text += random.OneIn(2) ? '\n' : ' ';
             text += Word(random);
           }
           return Step("paste \"" + Shown(text) + "\"", [this, text] {
             Paste(FMemo, text);
             FModel.Replace(text);
           });
         }},
    };
  }

  // The other ways of ending a line: the other Enter keys, and pasted line ends of other
  // systems. Each gives one line break, as Enter does: the box's text is 8-bit and knows no other.
  std::vector<TActionKind> OtherLineEnds() {
    const auto known = [this] { return FModel.CaretKnown(); };
    return {
        {"other enter keys", 2, known,
         [this](TSeededGenerator& random) {
           static const TKey kEnters[] = {TKey::ShiftEnter, TKey::KeypadEnter, TKey::ShiftKeypadEnter};
           static const char* const kNames[] = {"Shift+Enter", "keypad Enter", "Shift+keypad Enter"};
           const std::int32_t which = random.Below(3);
           return Step(kNames[which], [this, which] {
             PressKey(FMemo, kEnters[which]);
             FModel.Replace("\n");
           });
         }},
        {"paste line ends", 2, known,
         [this](TSeededGenerator& random) {
           static const char* const kLineEnds[] = {"\r\n", "\r", "\xE2\x80\xA8", "\xE2\x80\xA9"};
           std::string pasted = Word(random);
           std::string broken = pasted;
           for (std::int32_t n = random.Between(1, 3); n > 0; --n) {
             const std::string word = Word(random);
             pasted += random.Among(kLineEnds) + word;
             broken += "\n" + word;
           }
           return Step("paste \"" + Shown(pasted) + "\"", [this, pasted, broken] {
             Paste(FMemo, pasted);
             FModel.Replace(broken);
           });
         }},
    };
  }

  ::testing::AssertionResult Matches() const {
    const std::string text = MemoText(FMemo);
    if (text != FModel.Text())
      return ::testing::AssertionFailure() << "the box's text: " << FirstDifference(text, FModel.Text());
    const std::vector<std::string> lines = LinesOf(FMemo);
    const std::vector<std::string> wantLines = FModel.Lines();
    if (lines != wantLines) {
      std::size_t at = 0;
      while (at < lines.size() && at < wantLines.size() && lines[at] == wantLines[at]) ++at;
      return ::testing::AssertionFailure()
             << "the line list has " << lines.size() << " lines, the model " << wantLines.size() << "; line "
             << at << " is \"" << (at < lines.size() ? Shown(lines[at]) : "(none)") << "\", not \""
             << (at < wantLines.size() ? Shown(wantLines[at]) : "(none)") << "\"";
    }
    if (!FModel.CaretKnown()) return ::testing::AssertionSuccess();
    const TSelection selection = SelectionOf(FMemo);
    const TSelection want{FModel.SelectionStart(), FModel.SelectionEnd()};
    if (selection != want)
      return ::testing::AssertionFailure() << "selected " << selection.Start << ".." << selection.End
                                           << ", not " << want.Start << ".." << want.End;
    if (SelectedText(FMemo) != FModel.Selected())
      return ::testing::AssertionFailure() << "selected text \"" << Shown(SelectedText(FMemo)) << "\", not \""
                                           << Shown(FModel.Selected()) << "\"";
    // With a selection, not every toolkit tells which end the caret is at.
    if (!FModel.HasSelection() && CaretPosition(FMemo) != FModel.Caret())
      return ::testing::AssertionFailure()
             << "caret at " << CaretPosition(FMemo) << ", not " << FModel.Caret();
    return ::testing::AssertionSuccess();
  }

 private:
  static constexpr std::int32_t kUnwrappedLine = 12;

  // The focus goes to the box first, as a person's click or Tab would put it there.
  template <class F>
  TStep Step(const std::string& what, const F& perform) {
    return {FFocus.FocusNote(FMemo) + what, [this, perform] {
              FFocus.FocusOn(FMemo);
              perform();
            }};
  }

  TStep LineEndStep(TSeededGenerator& random, bool extend) {
    const bool home = random.OneIn(2);
    return Step(std::string(extend ? "Shift+" : "") + (home ? "Home" : "End"), [this, home, extend] {
      PressKey(FMemo, home ? TKey::Home : TKey::End, {.Shift = extend});
      const std::int32_t caret = FModel.Caret();
      FModel.MoveCaret(home ? FModel.LineStart(caret) : FModel.LineEnd(caret), extend);
    });
  }

  TStep TextEndStep(TSeededGenerator& random, bool extend) {
    const bool home = random.OneIn(2);
    return Step(std::string(extend ? "Shift+" : "") + "Ctrl+" + (home ? "Home" : "End"),
                [this, home, extend] {
                  PressKey(FMemo, home ? TKey::Home : TKey::End, {.Shift = extend, .Control = true});
                  FModel.MoveCaret(home ? 0 : FModel.Length(), extend);
                });
  }

  // A short word of letters, digits and a little punctuation, sometimes after a space.
  static std::string Word(TSeededGenerator& random) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,-!?";
    std::string word = random.OneIn(4) ? " " : "";
    for (std::int32_t n = random.Between(1, 6); n > 0; --n)
      word += kLetters[random.Below(static_cast<std::int32_t>(sizeof kLetters - 1))];
    return word;
  }

  // Line ends made visible, for the report.
  static std::string Shown(const std::string& text) {
    std::string shown;
    for (char c : text) {
      if (c == '\n')
        shown += "\\n";
      else if (c == '\r')
        shown += "\\r";
      else
        shown += c;
    }
    return shown;
  }

  TMemo& FMemo;
  TMemoModel& FModel;
  TFocusModel& FFocus;
};

}  // namespace ui::testing
