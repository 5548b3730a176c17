#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Exceptions.h"
#include "ui/Application.h"
#include "ui/testing/Expectations.h"
#include "ui/testing/UiTesting.h"

namespace {

class TMemoForm : public ui::TForm {
 public:
  ui::TMemo* Memo1 = nullptr;
  static const ui::TFormLayout<TMemoForm> Layout;
};

const ui::TFormLayout<TMemoForm> TMemoForm::Layout{
    .Properties = {.Caption = "Memo", .ClientWidth = 300, .ClientHeight = 200},
    .Controls = {ui::Memo(&TMemoForm::Memo1, "Memo1", {8, 8, 284, 184}, 0)},
};

class MemoLines : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::TApplication::Instance().CreateForm(form);
    form->Show();
    form->Memo1->SetFocus();
  }
  void TearDown() override { ui::TApplication::Instance().DestroyForms(); }

  ui::TStrings& Lines() { return form->Memo1->Lines(); }
  std::string Text() { return ui::testing::MemoText(*form->Memo1); }
  std::vector<std::string> All() { return ui::testing::LinesOf(*form->Memo1); }
  std::int32_t End() { return static_cast<std::int32_t>(Text().size()); }

  TMemoForm* form = nullptr;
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
  EXPECT_EQ(All(), (std::vector<std::string>{"first", "second", "", "third"}));
  EXPECT_EQ(Lines().Text(), Text());
  EXPECT_EQ(ui::testing::CaretPosition(*form->Memo1), End());
}

TEST_F(MemoLines, AfterALineTheUserLeftOpenTheBreakComesFirst) {
  ui::testing::TypeText(*form->Memo1, "typed");
  Lines().Add("one");
  Lines().Add("two");
  EXPECT_EQ(Text(), "typed\none\ntwo");
  EXPECT_EQ(All(), (std::vector<std::string>{"typed", "one", "two"}));
  EXPECT_EQ(ui::testing::CaretPosition(*form->Memo1), End());

  // Once the user ends the line, appends go back to ending each line.
  ui::testing::PressKey(*form->Memo1, ui::testing::TKey::Enter);
  Lines().Add("three");
  EXPECT_EQ(Text(), "typed\none\ntwo\nthree\n");
}

TEST_F(MemoLines, AnEmptyTextAlwaysMakesAnEmptyLine) {
  Lines().Add("");
  EXPECT_EQ(All(), std::vector<std::string>{""});

  ui::testing::TypeText(*form->Memo1, "open");
  Lines().Add("");
  Lines().Add("after");
  EXPECT_EQ(All(), (std::vector<std::string>{"", "open", "", "after"}));
}

TEST_F(MemoLines, AppendsGoToTheEndWhereverTheCaretIsAndKeepASelectedText) {
  Lines().Add("alpha");
  Lines().Add("beta");
  ui::testing::SetCaret(*form->Memo1, 2);
  Lines().Add("gamma");
  ui::testing::Select(*form->Memo1, 6, 10);
  ASSERT_EQ(ui::testing::SelectedText(*form->Memo1), "beta");
  Lines().Add("delta");
  EXPECT_EQ(Text(), "alpha\nbeta\ngamma\ndelta\n");
  EXPECT_EQ(ui::testing::SelectedText(*form->Memo1), "");
  EXPECT_EQ(ui::testing::CaretPosition(*form->Memo1), End());
}

TEST_F(MemoLines, EscapeKeepsTheWindowOpenCtrlASelectsAllAndAltWithALetterTypesNothing) {
  ui::testing::TypeText(*form->Memo1, "ab\ncd");
  ui::testing::PressKey(*form->Memo1, ui::testing::TKey::Escape);
  ui::testing::ProcessEvents();
  EXPECT_TRUE(form->Visible()) << "Escape in the text box closed the window";
  ui::testing::PressKey(*form->Memo1, ui::testing::TKey::CtrlA);
  EXPECT_EQ(ui::testing::SelectedText(*form->Memo1), "ab\ncd");
  ui::testing::SetCaret(*form->Memo1, 2);
  // No button has x for its accelerator.
  ui::testing::PressAccelerator(*form, 'x');
  EXPECT_EQ(Text(), "ab\ncd");
}

TEST_F(MemoLines, ReadingOutsideTheLinesRaises) {
  Lines().Add("only");
  EXPECT_EQ(Lines()[0], "only");
  EXPECT_THROW(Lines()[1], runtime::EListError);
  EXPECT_THROW(Lines()[-1], runtime::EListError);
}

}  // namespace
