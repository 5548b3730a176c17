/*
 * Drives the real main window as a user would and compares its log with the expected transcripts.
 * The parameterised tests run once for each row of the scenario table; the others cover how lines
 * are appended, the stored layout and the behaviour of the log box. Each test needs a fresh window
 * with an empty log, because clicks only add lines.
 */
#include <gtest/gtest.h>

#include "ui/testing/Expectations.h"

#include <ostream>
#include <string>
#include <vector>

#include "MossickFixture.h"
#include "Transcripts.h"
#include "tests/platform/ui/ExpectTold.h"

namespace mossick {
namespace {

using ui::testing::ClickWithMouse;

// The expected log after two runs: the second transcript follows the first with nothing between
// them, since a transcript carries its own closing lines.
Lines Twice(const Lines& lines) {
  Lines both = lines;
  both.insert(both.end(), lines.begin(), lines.end());
  return both;
}

class ScenarioTest : public MossickWindow, public ::testing::WithParamInterface<Scenario> {};

TEST_P(ScenarioTest, OneClickAppendsExactlyItsTranscriptAndLeavesNothingAlive) {
  ASSERT_TRUE(Log().empty());
  // The table stores a pointer to a member of the form, so the button is looked up in the window
  // that exists now.
  ClickWithMouse(*(Form1->*GetParam().Button));
  EXPECT_EQ(Log(), GetParam().Expected);
  // The log alone would not show an object that was never released; the count of live objects
  // does.
  EXPECT_EQ(runtime::TInterfacedObject::LiveInstancesForTesting(), liveBefore);
}

TEST_P(ScenarioTest, SecondClickRepeatsTheSameLines) {
  ClickWithMouse(*(Form1->*GetParam().Button));
  ClickWithMouse(*(Form1->*GetParam().Button));
  EXPECT_EQ(Log(), Twice(GetParam().Expected));
}

TEST_P(ScenarioTest, KeyboardPressesOnTheFocusedButtonRunTheScenario) {
  ui::TButton& button = *(Form1->*GetParam().Button);
  button.SetFocus();
  // Space and Enter each count as one press, which is why the transcript is expected twice.
  ui::testing::PressKey(button, ui::testing::TKey::Space);
  ui::testing::PressKey(button, ui::testing::TKey::Enter);
  EXPECT_EQ(Log(), Twice(GetParam().Expected));
}

INSTANTIATE_TEST_SUITE_P(EachButton, ScenarioTest, ::testing::ValuesIn(kScenarios),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(MossickWindow, AllFiveFromTopToBottomGiveTheTwentyFourLines) {
  Lines expected;
  for (const Scenario& s : kScenarios) {
    ClickWithMouse(*(Form1->*s.Button));
    expected.insert(expected.end(), s.Expected.begin(), s.Expected.end());
  }
  // 4 + 5 + 4 + 7 + 4 lines, in the order of the table. The fixed number also catches a transcript
  // that was changed by mistake.
  EXPECT_EQ(expected.size(), 24u);
  EXPECT_EQ(Log(), expected);
}

TEST_F(MossickWindow, TextTypedByTheUserIsKeptAndTheLinesFollowIt) {
  ui::testing::TypeText(*Form1->Memo1, "my note");
  ClickWithMouse(*Form1->btnAsObject);
  // The note ends without a line break, yet the transcript must start on a line of its own rather
  // than continue the note.
  Lines expected = {"my note"};
  expected.insert(expected.end(), kAsObject.begin(), kAsObject.end());
  EXPECT_EQ(Log(), expected);

  // The empty line that closed the first transcript is a line of its own: the next one follows it.
  ClickWithMouse(*Form1->btnExplicitDestroy);
  expected.insert(expected.end(), kExplicitDestroy.begin(), kExplicitDestroy.end());
  EXPECT_EQ(Log(), expected);
}

TEST_F(MossickWindow, LinesGoToTheEndWhereverTheCaretIs) {
  ClickWithMouse(*Form1->btnAsObject);
  // Selects the first three characters. Lines inserted at the caret would replace them and land at
  // the top, so the full comparison below would fail.
  ui::testing::Select(*Form1->Memo1, 0, 3);
  ClickWithMouse(*Form1->btnExplicitDestroy);
  Lines expected = kAsObject;
  expected.insert(expected.end(), kExplicitDestroy.begin(), kExplicitDestroy.end());
  EXPECT_EQ(Log(), expected);
  EXPECT_EQ(ui::testing::SelectedText(*Form1->Memo1), "");
  // After the append the caret stands behind the last character, with nothing selected.
  EXPECT_EQ(ui::testing::CaretPosition(*Form1->Memo1),
            static_cast<std::int32_t>(ui::testing::MemoText(*Form1->Memo1).size()));
}

TEST_F(MossickWindow, LayoutMatchesTheStoredTable) {
  struct Row {
    const char* Name;
    ui::TBounds Bounds;
    const char* Caption;
  };
  const Row rows[] = {
      {"btnAsObject", {8, 8, 129, 25}, "Create as Object"},
      {"Memo1", {160, 8, 177, 241}, nullptr},
      {"btnAsInterface", {8, 40, 129, 25}, "Create as Interface"},
      {"btnExplicitDestroy", {8, 80, 129, 25}, "Explicit Destroy"},
      {"btnFunction", {8, 120, 129, 25}, "Function Call"},
      {"btnConstFunction", {8, 152, 129, 25}, "Function Call - Const"},
  };
  ASSERT_EQ(Form1->Controls().size(), std::size(rows));
  // The rows are in the order of the form's control list, so a control created in another place
  // fails here too.
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const ui::TControl& control = *Form1->Controls()[i];
    SCOPED_TRACE(rows[i].Name);
    EXPECT_EQ(control.Name(), rows[i].Name);
    EXPECT_EQ(control.BoundsRect(), rows[i].Bounds);
    // Only the memo's row has no caption. The others must be buttons: the cast to a reference
    // throws for another type.
    if (rows[i].Caption != nullptr) {
      const auto& button = dynamic_cast<const ui::TButton&>(control);
      EXPECT_EQ(ui::testing::ShownCaption(button), rows[i].Caption);
      // Zero means that the caption gives the button no accelerator.
      EXPECT_EQ(ui::testing::AcceleratorOf(button), 0);
    }
  }
  EXPECT_EQ(Form1->btnAsObject, Form1->FindControl("btnAsObject"));
  EXPECT_EQ(Form1->Memo1, Form1->FindControl("Memo1"));

  EXPECT_EQ(ui::testing::TabOrder(*Form1), (Lines{"btnAsObject", "Memo1", "btnAsInterface",
                                                  "btnExplicitDestroy", "btnFunction", "btnConstFunction"}));
  EXPECT_EQ(ui::testing::FocusedName(*Form1), "btnAsObject");

  ui::testing::ExpectFixedDialog(*Form1, "Interface Demo", 347, 255);
}

TEST_F(MossickWindow, LogIsAnEditableWrappingBoxWhereTabMovesTheFocus) {
  ui::TMemo& memo = *Form1->Memo1;
  EXPECT_TRUE(ui::testing::MemoWordWrap(memo));
  EXPECT_FALSE(ui::testing::MemoHasScrollBars(memo));
  EXPECT_FALSE(ui::testing::MemoReadOnly(memo));
  memo.SetFocus();
  ui::testing::TypeText(memo, "a");
  ui::testing::PressKey(memo, ui::testing::TKey::Tab);
  // Tab left the text as it was and moved on to the next control in the tab order.
  EXPECT_EQ(ui::testing::MemoText(memo), "a");
  EXPECT_EQ(ui::testing::FocusedName(*Form1), "btnAsInterface");
}

TEST_F(MossickWindow, AssistiveToolsAreToldEveryControlsRoleAndName) {
  told::ExpectTold(*Form1, told::kMossick);
}

}  // namespace
}  // namespace mossick
