/*
 * Drives the real main window with simulated clicks and keys and compares the box's text with what
 * the presses should have left. The tests build on one append rule: a GUID goes to the end of the
 * text, an unended last line gets a break first, and the new line gets a closing break only if the
 * text was empty or already ended in one. Two tables vary the caret or selection before a press
 * and the system fault during it. The rest check keyboard use, layout and what assistive tools are
 * told.
 */
#include <gtest/gtest.h>

#include "ui/testing/Expectations.h"

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "GuidTextShape.h"
#include "TavrelFixture.h"
#include "com/Status.h"
#include "tests/platform/com/PerSystem.h"
#include "tests/platform/ui/ExpectTold.h"

namespace tavrel {
namespace {

using com::testing::TFaultSite;

using TLines = std::vector<std::string>;
using ui::testing::TKey;

TEST_F(TavrelWindow, FirstPressOnAnEmptyBoxLeavesOneGuidAndALineBreak) {
  ASSERT_EQ(Text(), "");
  ASSERT_EQ(Memo().Lines().Count(), 0);
  Press();
  const TLines lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(IsVersion4GuidText(lines[0]));
  EXPECT_EQ(Text(), lines[0] + "\n");
  // The text is 38 characters and a break, which counts as one character, so the caret belongs at
  // 39, on the empty line after the GUID.
  EXPECT_EQ(ui::testing::CaretPosition(Memo()), TextLength());
}

TEST_F(TavrelWindow, ManyPressesGiveThatManyDistinctLinesNewestLast) {
  constexpr int kPresses = 1000;
  TLines created;
  for (int i = 0; i < kPresses; ++i) {
    Press();
    created.push_back(LastLine());
  }
  const TLines lines = Lines();
  // Each press added its line at the end and left the earlier ones as they were.
  EXPECT_EQ(lines, created);
  EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), static_cast<std::size_t>(kPresses));
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_TRUE(IsVersion4GuidText(line));
    joined += line + "\n";
  }
  EXPECT_EQ(Text(), joined);
}

TEST_F(TavrelWindow, TypedLineWithoutEnterStaysOpenUntilTheUserEndsIt) {
  Memo().SetFocus();
  ui::testing::TypeText(Memo(), "my note");
  Press();
  const std::string first = LastLine();
  EXPECT_TRUE(IsVersion4GuidText(first));
  // The unended note gets its break before the GUID, and the GUID gets none after it, so the box
  // still ends in an open line.
  EXPECT_EQ(Text(), "my note\n" + first);

  Press();
  const std::string second = LastLine();
  EXPECT_EQ(Text(), "my note\n" + first + "\n" + second);
  EXPECT_EQ(Lines(), (TLines{"my note", first, second}));

  // Enter where the last append left the caret ends the line; from then on lines end in a break.
  Memo().SetFocus();
  ui::testing::PressKey(Memo(), TKey::Enter);
  Press();
  const std::string third = LastLine();
  // Enter left the text ending in a break, so the third GUID needs none before it and gets one
  // after, as in an empty box.
  EXPECT_EQ(Text(), "my note\n" + first + "\n" + second + "\n" + third + "\n");
  EXPECT_EQ(Lines().size(), 4u);
}

// Shift+Enter must count as a line end like Enter: were it taken for part of an open line, the
// press would add a second break before the GUID and omit the one after it.
TEST_F(TavrelWindow, ALineEndedWithShiftEnterIsEndedForThePress) {
  Memo().SetFocus();
  ui::testing::TypeText(Memo(), "abc");
  ui::testing::PressKey(Memo(), TKey::ShiftEnter);
  Press();
  const std::string guid = LastLine();
  EXPECT_TRUE(IsVersion4GuidText(guid));
  EXPECT_EQ(Text(), "abc\n" + guid + "\n");
  EXPECT_EQ(Lines(), (TLines{"abc", guid}));
}

struct TCaretCase {
  const char* Name;
  std::function<void(ui::TMemo&, std::int32_t length)> Place;
};

void PrintTo(const TCaretCase& c, std::ostream* os) { *os << c.Name; }

// The offsets fit the text after two presses, 2 * (38 + 1) = 78 characters. Half of that is 39,
// the start of the second line, and 45 to 30 runs from the second line back over the break at 38.
const TCaretCase kCaretCases[] = {
    {"CaretInTheMiddle", [](ui::TMemo& m, std::int32_t length) { ui::testing::SetCaret(m, length / 2); }},
    {"CaretAtTheStart", [](ui::TMemo& m, std::int32_t) { ui::testing::SetCaret(m, 0); }},
    {"SelectionInTheFirstLine", [](ui::TMemo& m, std::int32_t) { ui::testing::Select(m, 1, 9); }},
    // anchor behind the caret, across the line break
    {"BackwardSelectionAcrossLines", [](ui::TMemo& m, std::int32_t) { ui::testing::Select(m, 45, 30); }},
    {"EverythingSelected", [](ui::TMemo& m, std::int32_t length) { ui::testing::Select(m, 0, length); }},
};

class CaretTest : public TavrelWindow, public ::testing::WithParamInterface<TCaretCase> {};

TEST_P(CaretTest, PressAppendsAtTheEndKeepsTheTextAndDropsTheSelection) {
  Press();
  Press();
  const std::string before = Text();
  GetParam().Place(Memo(), TextLength());
  Press();
  const std::string added = LastLine();
  EXPECT_TRUE(IsVersion4GuidText(added));
  // A press that inserted at the caret or replaced the selection would break this equality, since
  // the earlier text has to stand whole before the new line.
  EXPECT_EQ(Text(), before + added + "\n");
  EXPECT_EQ(ui::testing::SelectedText(Memo()), "");
  EXPECT_EQ(ui::testing::CaretPosition(Memo()), TextLength());
}

INSTANTIATE_TEST_SUITE_P(Table, CaretTest, ::testing::ValuesIn(kCaretCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(TavrelWindow, SpaceAndEnterOnTheFocusedButtonPressIt) {
  ui::TButton& button = *Form1->btnGenerate;
  button.SetFocus();
  ui::testing::PressKey(button, TKey::Space);
  // Checked between the two keys so that each is known to press once; a total of two could also
  // come from one key pressing twice.
  ASSERT_EQ(Lines().size(), 1u);
  ui::testing::PressKey(button, TKey::Enter);
  const TLines lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(IsVersion4GuidText(lines[0]));
  EXPECT_TRUE(IsVersion4GuidText(lines[1]));
  EXPECT_NE(lines[0], lines[1]);
  EXPECT_EQ(ui::testing::FocusedName(*Form1), "btnGenerate");
}

TEST_F(TavrelWindow, BoxIsAnEditableWrappingMemoWhereEnterBreaksAndTabMovesOn) {
  EXPECT_TRUE(ui::testing::MemoWordWrap(Memo()));
  EXPECT_FALSE(ui::testing::MemoHasScrollBars(Memo()));
  EXPECT_FALSE(ui::testing::MemoReadOnly(Memo()));
  Memo().SetFocus();
  ui::testing::TypeText(Memo(), "a");
  // The button is not the window's default: Enter in the box is a line break, not a press.
  ui::testing::PressKey(Memo(), TKey::Enter);
  EXPECT_EQ(Text(), "a\n");
  ui::testing::PressKey(Memo(), TKey::Tab);
  // Tab must leave the text as it was; a memo that took tabs as input would hold a tab character
  // here and keep the focus.
  EXPECT_EQ(Text(), "a\n");
  EXPECT_EQ(ui::testing::FocusedName(*Form1), "btnGenerate");
}

struct TFailureCase {
  const char* Name;
  TFaultSite Site;
  runtime::HRESULT Status;
  const char* Shown;
};

void PrintTo(const TFailureCase& c, std::ostream* os) { *os << c.Name; }

// The system's text for running out of memory where it has one (Windows), our form elsewhere.
const char* const kOutOfMemoryShown = com_test::PerSystem("OLE error 8007000E.", "Out of memory.");

const TFailureCase kFailureCases[] = {
    {"ConversionFails", TFaultSite::TextConversion, com::E_OUTOFMEMORY, kOutOfMemoryShown},
    {"NoTextBuffer", TFaultSite::TaskMemory, com::E_OUTOFMEMORY, kOutOfMemoryShown},
    // no GUID to show: reported as a failed conversion is, rather than appending an undefined one
    {"GenerationFails", TFaultSite::RandomSource, com::NTE_FAIL, "OLE error 80090020."},
};

// TearDown of the base clears faults and expects no buffer to be held, so each failure case is
// also checked for a leaked buffer, even if an ASSERT ends it early.
class FailureTest : public TavrelWindow, public ::testing::WithParamInterface<TFailureCase> {};

TEST_P(FailureTest, ShowsTheErrorBoxAppendsNothingAndTheNextPressWorks) {
  Press();
  const std::string before = Text();
  System.InjectFault(GetParam().Site, GetParam().Status);

  const std::vector<ui::testing::TErrorBox> boxes = ui::testing::ErrorBoxesDuring([] { Press(); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, GetParam().Shown);
  EXPECT_TRUE(boxes[0].ErrorIcon);
  EXPECT_EQ(boxes[0].Buttons, (TLines{"OK"}));
  EXPECT_EQ(boxes[0].Title, ui::TApplication::Instance().Title());
  EXPECT_EQ(Text(), before);

  // The failed press must leave nothing behind: one line from the first press and one from this
  // make two, and the text continues straight from what stood before the fault.
  System.ClearFaults();
  Press();
  const TLines lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(IsVersion4GuidText(lines[1]));
  EXPECT_EQ(Text(), before + lines[1] + "\n");
}

INSTANTIATE_TEST_SUITE_P(Table, FailureTest, ::testing::ValuesIn(kFailureCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(TavrelWindow, LayoutMatchesTheStoredTable) {
  ASSERT_EQ(Form1->Controls().size(), 2u);
  EXPECT_EQ(Form1->Controls()[0].get(), Form1->btnGenerate);
  EXPECT_EQ(Form1->Controls()[1].get(), Form1->Memo1);
  EXPECT_EQ(Form1->btnGenerate->Name(), "btnGenerate");
  EXPECT_EQ(Form1->btnGenerate->BoundsRect(), (ui::TBounds{8, 8, 97, 25}));
  EXPECT_EQ(ui::testing::ShownCaption(*Form1->btnGenerate), "Generate GUID");
  EXPECT_EQ(ui::testing::AcceleratorOf(*Form1->btnGenerate), 0);
  EXPECT_EQ(Form1->Memo1->Name(), "Memo1");
  EXPECT_EQ(Form1->Memo1->BoundsRect(), (ui::TBounds{120, 8, 233, 193}));
  // The lookup by name has to yield the same objects as the form's fields.
  EXPECT_EQ(Form1->btnGenerate, Form1->FindControl("btnGenerate"));
  EXPECT_EQ(Form1->Memo1, Form1->FindControl("Memo1"));

  EXPECT_EQ(ui::testing::FocusedName(*Form1), "btnGenerate");
  EXPECT_EQ(ui::testing::TabOrder(*Form1), (TLines{"btnGenerate", "Memo1"}));

  ui::testing::ExpectFixedDialog(*Form1, "GUID Generator", 365, 209);
}

TEST_F(TavrelWindow, AssistiveToolsAreToldEveryControlsRoleAndName) {
  told::ExpectTold(*Form1, told::kTavrel);
}

}  // namespace
}  // namespace tavrel
