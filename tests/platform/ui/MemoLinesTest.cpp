/*
 * Checks how text that a program appends through a memo's line list fits together with text a
 * person types, pastes or drops into the same box. A fresh form with a focused memo is made for
 * each test, the box is driven through the ui::testing helpers, and the outcome is read back as
 * whole text, list of lines, selection and caret. The rule behind the line tests is that a last
 * line without a break is open: an append then puts the break before its text and leaves the new
 * line open, and otherwise puts it after. Parameterised suites repeat one check over tables of
 * line endings, ways of entering text and key chords.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/Exceptions.h"
#include "ui/Application.h"
#include "ui/testing/Expectations.h"
#include "ui/testing/UiTesting.h"

#include "ui/testing/TextBoxForm.h"

namespace {

using ui::testing::TTextBoxForm;

class MemoLines : public ::testing::Test {
 protected:
  // CreateForm sets the pointer that the rest of the fixture dereferences, so it has to come
  // first.
  void SetUp() override {
    ui::TApplication::Instance().CreateForm(form);
    form->Show();
    form->Memo1->SetFocus();
  }
  // The application destroys the form, so `form` is not deleted here and must not be used
  // afterwards.
  void TearDown() override { ui::TApplication::Instance().DestroyForms(); }

  ui::TStrings& Lines() { return form->Memo1->Lines(); }
  // Text() and All() read the box through the testing helpers, while Lines() is the list the
  // program itself uses; tests compare the two to see that they agree.
  std::string Text() { return ui::testing::MemoText(*form->Memo1); }
  std::vector<std::string> All() { return ui::testing::LinesOf(*form->Memo1); }
  // This counts bytes, while caret positions count characters. The two agree for ASCII text alone,
  // so a test with other characters has to give the caret position as a number.
  std::int32_t End() { return static_cast<std::int32_t>(Text().size()); }

  TTextBoxForm* form = nullptr;
};

TEST_F(MemoLines, AnUntouchedBoxHoldsOneLinePerAppendEachEndedByABreak) {
  EXPECT_EQ(Lines().Count(), 0);
  Lines().Add("first");
  EXPECT_EQ(Text(), "first\n");
  EXPECT_EQ(Lines().Count(), 1);
  Lines().Add("second");
  Lines().Add("");
  Lines().Add("third");
  EXPECT_EQ(Text(), "first\nsecond\n\nthird\n");
  // Four breaks make four lines: the last break ends "third" and does not start a fifth, empty
  // line.
  EXPECT_EQ(All(), (std::vector<std::string>{"first", "second", "", "third"}));
  EXPECT_EQ(Lines().Text(), Text());
  EXPECT_EQ(ui::testing::CaretPosition(*form->Memo1), End());
}

TEST_F(MemoLines, AfterALineTheUserLeftOpenTheBreakComesFirst) {
  ui::testing::TypeText(*form->Memo1, "typed");
  // "typed" has no break, so one is put before "one". That leaves "one" open in turn, and "two"
  // gets its break in front as well, which is why the text ends without one.
  Lines().Add("one");
  Lines().Add("two");
  EXPECT_EQ(Text(), "typed\none\ntwo");
  EXPECT_EQ(All(), (std::vector<std::string>{"typed", "one", "two"}));
  EXPECT_EQ(ui::testing::CaretPosition(*form->Memo1), End());

  // Once the user ends the line, appends go back to ending each line.
  ui::testing::PressKey(*form->Memo1, ui::testing::TKey::Enter);
  // Enter has left the text as "typed\none\ntwo\n", so "three" needs no break in front and gets
  // its own behind it.
  Lines().Add("three");
  EXPECT_EQ(Text(), "typed\none\ntwo\nthree\n");
}

// Each way a person can end the line "abc".
struct TLineEnding {
  const char* Name;
  std::function<void(ui::TMemo&)> EndLine;
};

// GoogleTest finds this overload by argument type and prints the name in place of the object's raw
// bytes.
void PrintTo(const TLineEnding& ending, std::ostream* out) { *out << ending.Name; }

// Returns the action without running it, since the table below is built before a box exists. The
// key and modifiers are captured by value because the action outlives this call.
std::function<void(ui::TMemo&)> TypedThen(ui::testing::TKey key, ui::testing::TModifiers held = {}) {
  return [key, held](ui::TMemo& memo) {
    ui::testing::TypeText(memo, "abc");
    ui::testing::PressKey(memo, key, held);
  };
}

// The text is copied into the action: a captured reference would dangle once the table's temporary
// string is gone.
std::function<void(ui::TMemo&)> Pasted(const std::string& text) {
  return [text](ui::TMemo& memo) { ui::testing::Paste(memo, text); };
}

const TLineEnding kLineEndings[] = {
    {"Enter", TypedThen(ui::testing::TKey::Enter)},
    {"ShiftEnter", TypedThen(ui::testing::TKey::ShiftEnter)},
    {"KeypadEnter", TypedThen(ui::testing::TKey::KeypadEnter)},
    {"ShiftKeypadEnter", TypedThen(ui::testing::TKey::ShiftKeypadEnter)},
    {"CtrlEnter", TypedThen(ui::testing::TKey::Enter, {.Control = true})},
    {"CtrlKeypadEnter", TypedThen(ui::testing::TKey::KeypadEnter, {.Control = true})},
    {"PastedLf", Pasted("abc\n")},
    {"PastedCrLf", Pasted("abc\r\n")},
    {"PastedCr", Pasted("abc\r")},
    {"PastedLineSeparator", Pasted("abc\u2028")},
    {"PastedParagraphSeparator", Pasted("abc\u2029")},
    {"TypedThenPastedLineSeparator",
     [](ui::TMemo& memo) {
       // Here the break arrives alone, after a line already in the box, whereas the Pasted entries
       // bring the line and its break in one piece.
       ui::testing::TypeText(memo, "abc");
       ui::testing::Paste(memo, "\u2028");
     }},
};

class MemoLineEndings : public MemoLines, public ::testing::WithParamInterface<TLineEnding> {};

// For "PastedCrLf" the box gets "abc\r\n" and must hold "abc\n", then "abc\nx\n" after the append.
// Were the pair taken as two breaks, or the ended line as still open, an empty line would appear
// between "abc" and "x".
TEST_P(MemoLineEndings, AnEndedLineIsOneLineAndTheNextAppendStartsRightAfterIt) {
  GetParam().EndLine(*form->Memo1);
  EXPECT_EQ(All(), std::vector<std::string>{"abc"});
  EXPECT_EQ(Text(), "abc\n");
  Lines().Add("x");
  EXPECT_EQ(Text(), "abc\nx\n");
  EXPECT_EQ(All(), (std::vector<std::string>{"abc", "x"}));
  EXPECT_EQ(Lines().Text(), Text());
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryWay, MemoLineEndings, ::testing::ValuesIn(kLineEndings),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(MemoLines, EveryBreakInPastedTextIsALineBreakAndNothingElseChanges) {
  ui::testing::TypeText(*form->Memo1, "typed ");
  ui::testing::Paste(*form->Memo1, "one\u2028two\r\nthree\rfour\u2029five\nsix");
  // Five breaks give six lines. The first is "typed one" because the paste continues the open
  // typed line, and "\r\n" between "two" and "three" counts once.
  EXPECT_EQ(All(), (std::vector<std::string>{"typed one", "two", "three", "four", "five", "six"}));
  // The last pasted line has no break: it stays open.
  Lines().Add("x");
  EXPECT_EQ(Text(), "typed one\ntwo\nthree\nfour\nfive\nsix\nx");
  EXPECT_EQ(ui::testing::CaretPosition(*form->Memo1), End());
}

using ui::testing::TTextEntry;

// Gives the first half of a test name. A new way of entry needs its own case, because GoogleTest
// does not accept the "?" of the fallback in a name.
const char* NameOf(TTextEntry way) {
  switch (way) {
    case TTextEntry::PasteKey: return "PasteKey";
    case TTextEntry::ShiftInsert: return "ShiftInsert";
    case TTextEntry::ContextMenu: return "ContextMenu";
    case TTextEntry::InputMethod: return "InputMethod";
    case TTextEntry::Drop: return "Drop";
  }
  return "?";
}

// Each form a pasted, composed or dropped text may end its lines with.
struct TBreakForm {
  const char* Name;
  const char* Break;
};

const TBreakForm kBreakForms[] = {
    {"Lf", "\n"},
    {"CrLf", "\r\n"},
    {"Cr", "\r"},
    {"LineSeparator", "\u2028"},
    {"ParagraphSeparator", "\u2029"},
};

class MemoTextEntries : public MemoLines,
                        public ::testing::WithParamInterface<std::tuple<TTextEntry, TBreakForm>> {};

TEST_P(MemoTextEntries, EveryBreakIsALineBreakOfTheListWhicheverWayTheTextCameIn) {
  const auto& [way, ending] = GetParam();
  // A std::string, so that the + below joins text; two character pointers cannot be added.
  const std::string br = ending.Break;
  ui::testing::TypeText(*form->Memo1, "typed ");
  // The doubled break must leave an empty line in each form: "\r\n\r\n" and "\r\r" are two breaks,
  // just as "\n\n" is.
  ui::testing::EnterText(*form->Memo1, "a" + br + "b" + br + br + "c", way);
  EXPECT_EQ(All(), (std::vector<std::string>{"typed a", "b", "", "c"}));
  // The last line has no break: it stays open, and the append ends it.
  Lines().Add("x");
  EXPECT_EQ(Text(), "typed a\nb\n\nc\nx");
  EXPECT_EQ(Lines().Text(), Text());
}

// Combine pairs each way of entry with each of the five break forms, giving names such as
// "PasteKey_CrLf".
INSTANTIATE_TEST_SUITE_P(EveryWayAndForm, MemoTextEntries,
                         ::testing::Combine(::testing::ValuesIn(ui::testing::TextEntries()),
                                            ::testing::ValuesIn(kBreakForms)),
                         [](const auto& testInfo) {
                           return std::string(NameOf(std::get<0>(testInfo.param))) + "_" +
                                  std::get<1>(testInfo.param).Name;
                         });

// Only line ends become line breaks: a no-break space stays one, a vertical tab or a form feed is
// a character of its line, drawn in the line's row, and so is each non-character and the object
// replacement character, which some text boxes use for their own marks.
TEST_F(MemoLines, EveryOtherPastedCharacterStaysAsItIsInTheTextTheLinesAndTheClipboard) {
  const std::string pasted = "a\u00a0b\vc\fd x\uFDD0k\uFDD1l\uFFFCm\uFDD0\uFDD0";
  ui::testing::Paste(*form->Memo1, pasted);
  EXPECT_EQ(Text(), pasted);
  EXPECT_EQ(Lines().Text(), pasted);
  EXPECT_EQ(All(), std::vector<std::string>{pasted});
  EXPECT_EQ(ui::testing::MemoRows(*form->Memo1), 1);
  EXPECT_EQ(ui::testing::CaretPosition(*form->Memo1), 17) << "each is one character";
  // Positions count characters here too: "k" is the tenth from zero and U+FFFC the thirteenth, so
  // 10 to 14 covers four characters, although they take eight bytes in UTF-8.
  ui::testing::Select(*form->Memo1, 10, 14);
  EXPECT_EQ(ui::testing::SelectedText(*form->Memo1), "k\uFDD1l\uFFFC");
  // The whole text is expected here, not the four characters selected above.
  EXPECT_EQ(ui::testing::CopiedText(*form->Memo1), pasted);
  Lines().Add("x");
  EXPECT_EQ(Lines().Text(), pasted + "\nx");
  EXPECT_EQ(ui::testing::MemoRows(*form->Memo1), 2);
}

TEST_F(MemoLines, AnEmptyTextAlwaysMakesAnEmptyLine) {
  Lines().Add("");
  EXPECT_EQ(All(), std::vector<std::string>{""});

  ui::testing::TypeText(*form->Memo1, "open");
  // The empty line has to outlast the next append. If it added no more than one break, the text
  // would be "\nopen\n", the same as "open" ended with Enter, and "after" would fill the empty
  // line, leaving three lines instead of four.
  Lines().Add("");
  Lines().Add("after");
  EXPECT_EQ(All(), (std::vector<std::string>{"", "open", "", "after"}));
}

TEST_F(MemoLines, AppendsGoToTheEndWhereverTheCaretIsAndKeepASelectedText) {
  Lines().Add("alpha");
  Lines().Add("beta");
  // Position 2 lies inside "alpha", so an append made at the caret would split that word.
  ui::testing::SetCaret(*form->Memo1, 2);
  Lines().Add("gamma");
  // "alpha" and its break take positions 0 to 5, so "beta" is 6 to 10. The append must not replace
  // it, but it does drop the selection and move the caret to the end.
  ui::testing::Select(*form->Memo1, 6, 10);
  ASSERT_EQ(ui::testing::SelectedText(*form->Memo1), "beta");
  Lines().Add("delta");
  EXPECT_EQ(Text(), "alpha\nbeta\ngamma\ndelta\n");
  EXPECT_EQ(ui::testing::SelectedText(*form->Memo1), "");
  EXPECT_EQ(ui::testing::CaretPosition(*form->Memo1), End());
}

TEST_F(MemoLines, EscapeKeepsTheWindowOpenAndCtrlASelectsAll) {
  ui::testing::TypeText(*form->Memo1, "ab\ncd");
  ui::testing::PressKey(*form->Memo1, ui::testing::TKey::Escape);
  // Lets a close that was merely queued by the key take effect before the window is checked.
  ui::testing::ProcessEvents();
  EXPECT_TRUE(form->Visible()) << "Escape in the text box closed the window";
  EXPECT_EQ(Text(), "ab\ncd");
  ui::testing::PressKey(*form->Memo1, ui::testing::TKey::CtrlA);
  EXPECT_EQ(ui::testing::SelectedText(*form->Memo1), "ab\ncd");
}

TEST_F(MemoLines, AltWithACharacterKeyTypesNothingAndKeepsTheSelection) {
  ui::testing::TypeText(*form->Memo1, "abc");
  ui::testing::Select(*form->Memo1, 1, 2);
  // no button of this window has any of these as its accelerator
  for (char key : {'x', 'G', '7'}) {
    ui::testing::PressAccelerator(*form, key);
    ui::testing::PressAccelerator(*form, key, {.Shift = true});
  }
  EXPECT_EQ(Text(), "abc");
  EXPECT_EQ(ui::testing::SelectedText(*form->Memo1), "b");
  // Shows that the box still takes keys and that "b" was really selected: the typed "x" replaces
  // it.
  ui::testing::TypeText(*form->Memo1, "x");
  EXPECT_EQ(Text(), "axc") << "the key without Alt types";
}

using ui::testing::TKey;
using ui::testing::TModifiers;

// A chord the box answers, pressed with the keys it needs and whatever else `extra` adds.
struct TChord {
  const char* Name;
  // The second argument adds modifiers to the chord's own; the test passes Alt, or nothing.
  std::function<void(ui::TMemo&, TModifiers)> Press;
  // False where the chord without Alt leaves this starting state as it is too.
  bool Acts = true;
};

void PrintTo(const TChord& chord, std::ostream* out) { *out << chord.Name; }

// Joins two sets of modifiers: With(kCtrl, {.Alt = true}) holds Control and Alt. The values are
// given by position, so they must stay in the order Shift, Control, Alt.
TModifiers With(TModifiers held, TModifiers extra) {
  return {held.Shift || extra.Shift, held.Control || extra.Control, held.Alt || extra.Alt};
}

std::function<void(ui::TMemo&, TModifiers)> Chord(char letter, TModifiers held) {
  return [=](ui::TMemo& memo, TModifiers extra) { ui::testing::PressKey(memo, letter, With(held, extra)); };
}

std::function<void(ui::TMemo&, TModifiers)> Chord(TKey key, TModifiers held) {
  return [=](ui::TMemo& memo, TModifiers extra) { ui::testing::PressKey(memo, key, With(held, extra)); };
}

constexpr TModifiers kCtrl{.Control = true};
// Designated initialisers must follow the order in which the fields are declared, hence Shift
// before Control.
constexpr TModifiers kCtrlShift{.Shift = true, .Control = true};
constexpr TModifiers kShift{.Shift = true};

const TChord kChords[] = {
    {"SelectAll", Chord('a', kCtrl)},
    {"Copy", Chord('c', kCtrl)},
    {"Cut", Chord('x', kCtrl)},
    {"Paste", Chord('v', kCtrl)},
    {"Undo", Chord('z', kCtrl)},
    {"Redo", Chord('y', kCtrl), false},  // nothing undone yet
    {"RedoShiftZ", Chord('z', kCtrlShift), false},
    {"StartOfText", Chord(TKey::Home, kCtrl)},
    {"EndOfText", Chord(TKey::End, kCtrl)},
    {"SelectToStart", Chord(TKey::Home, kCtrlShift)},
    {"WordLeft", Chord(TKey::Left, kCtrl)},
    {"WordRight", Chord(TKey::Right, kCtrl)},
    {"SelectWordRight", Chord(TKey::Right, kCtrlShift)},
    {"DeleteWordBack", Chord(TKey::Backspace, kCtrl), false},  // not a chord of the Windows box
    {"DeleteWordOn", Chord(TKey::Delete, kCtrl)},
    {"CopyByInsert", Chord(TKey::Insert, kCtrl)},
    {"PasteByInsert", Chord(TKey::Insert, kShift)},
    {"CutByDelete", Chord(TKey::Delete, kShift)},
    {"ControlTab", Chord(TKey::Tab, kCtrl), false},  // Tab is never typed
};

// What a chord may change: the text, the selection and caret, the clipboard.
struct TBoxState {
  std::string Text;
  ui::testing::TSelection Selection;
  std::int32_t Caret = 0;
  std::string Clipboard;
  // Compares all four fields, and the compiler derives != from it for EXPECT_NE. The clipboard has
  // to be among them: Copy leaves the text as it is and shows in the clipboard, which goes from
  // "clip" to "two".
  friend bool operator==(const TBoxState&, const TBoxState&) = default;
};

void PrintTo(const TBoxState& state, std::ostream* out) {
  *out << "text '" << state.Text << "', selection " << state.Selection.Start << ".." << state.Selection.End
       << ", caret " << state.Caret << ", clipboard '" << state.Clipboard << "'";
}

class MemoChords : public MemoLines, public ::testing::WithParamInterface<TChord> {
 protected:
  // Typed text to undo, "two" selected with the caret after it, and a clipboard to paste.
  void Start() {
    // Emptying the box first lets Start run twice in one test and reach the same state, whatever
    // the chord in between did.
    ui::testing::Select(*form->Memo1, 0, End());
    ui::testing::PressKey(*form->Memo1, TKey::Delete);
    ui::testing::TypeText(*form->Memo1, "one two three");
    ui::testing::Select(*form->Memo1, 4, 7);
    // Set on each call, since chords such as Copy and Cut replace it.
    ui::testing::SetClipboardText("clip");
  }
  TBoxState State() {
    return {Text(), ui::testing::SelectionOf(*form->Memo1), ui::testing::CaretPosition(*form->Memo1),
            ui::testing::ClipboardText()};
  }
};

TEST_P(MemoChords, WithAltHeldTooTheChordDoesNothing) {
  Start();
  // Serves both halves of the test, because the second Start brings back this same state.
  const TBoxState before = State();
  GetParam().Press(*form->Memo1, {.Alt = true});
  // Work the key press may have queued must be done before the state is read, or a late change
  // would go unnoticed.
  ui::testing::ProcessEvents();
  EXPECT_EQ(State(), before);
  // The same chord without Alt reaches the box and acts.
  Start();
  GetParam().Press(*form->Memo1, {});
  ui::testing::ProcessEvents();
  // A chord with Acts false is still pressed, but its outcome is not compared either way.
  if (GetParam().Acts) {
    EXPECT_NE(State(), before) << "the chord without Alt did nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryChord, MemoChords, ::testing::ValuesIn(kChords),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(MemoLines, AltGrTypesItsCharacterAndNothingElse) {
  ui::testing::TypeText(*form->Memo1, "abc");
  ui::testing::Select(*form->Memo1, 1, 2);
  ui::testing::SetClipboardText("clip");
  // Polish AltGr letters, on keys whose Ctrl chords select all, copy, cut and undo.
  ui::testing::TypeWithAltGr(*form->Memo1, 'a', "\u0105");
  ui::testing::TypeWithAltGr(*form->Memo1, 'c', "\u0107");
  ui::testing::TypeWithAltGr(*form->Memo1, 'e', "\u0119");
  ui::testing::TypeWithAltGr(*form->Memo1, 'x', "\u017A");
  ui::testing::TypeWithAltGr(*form->Memo1, 'z', "\u017C");
  EXPECT_EQ(Text(), "a\u0105\u0107\u0119\u017A\u017Cc");
  // One character for "a" and five typed ones put the caret at 6, before "c". Counted in UTF-8
  // bytes it would be 11.
  EXPECT_EQ(ui::testing::CaretPosition(*form->Memo1), 6);
  EXPECT_EQ(ui::testing::ClipboardText(), "clip");
}

TEST_F(MemoLines, ReadingOutsideTheLinesRaises) {
  Lines().Add("only");
  EXPECT_EQ(Lines()[0], "only");
  // With one line, 0 is the sole valid index. The empty row after the break of "only" is not a
  // line of the list, so 1 raises, and so does a negative index.
  EXPECT_THROW(Lines()[1], runtime::EListError);
  EXPECT_THROW(Lines()[-1], runtime::EListError);
}

}  // namespace
