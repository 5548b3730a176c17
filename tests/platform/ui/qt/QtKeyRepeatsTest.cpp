// A held key as the X server sends it once asked to (presses alone, none marked as a repeat), and
// quick presses of the same key: each press is one, a repeat none.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/Layout.h"
#include "ui/qt/QtNative.h"
#include "ui/testing/UiTesting.h"

namespace {

class THeldForm;
THeldForm* HeldForm = nullptr;
int presses = 0;

class THeldForm : public ui::TForm {
 public:
  ui::TButton* btnGo = nullptr;
  ui::TMemo* Memo1 = nullptr;
  void btnGoClick(runtime::TObject*) { ++presses; }

  static inline const ui::TFormLayout<THeldForm> Layout{
      .Controls = {ui::Button(&THeldForm::btnGo, "btnGo", {8, 8, 80, 25}, "&Go", 0, &THeldForm::btnGoClick),
                   ui::Memo(&THeldForm::Memo1, "Memo1", {100, 8, 190, 100}, 1)},
      .Properties = {.Caption = "Held", .ClientWidth = 300, .ClientHeight = 120},
  };
};

class HeldKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    presses = 0;
    ui::TApplication::Instance().CreateForm(HeldForm);
    HeldForm->Show();
    ui::testing::ProcessEvents();
  }
  void TearDown() override { ui::TApplication::Instance().DestroyForms(); }
};

// Presses of the key on `target`, unmarked, then its release.
void Hold(QWidget& target, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers, int downs) {
  for (int i = 0; i < downs; ++i) QTest::simulateEvent(&target, true, key, modifiers, text, false);
  QTest::simulateEvent(&target, false, key, modifiers, text, false);
}

TEST_F(HeldKeys, UnmarkedRepeatsPressOnce) {
  QWidget& memo = ui::WidgetOf(*HeldForm->Memo1);
  QWidget& button = ui::WidgetOf(*HeldForm->btnGo);
  const struct {
    const char* Held;
    QWidget* Focus;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Text;
  } cases[] = {
      {"Alt+G in the memo", &memo, Qt::Key_G, Qt::AltModifier, "g"},
      {"Alt+Shift+G in the memo", &memo, Qt::Key_G, Qt::AltModifier | Qt::ShiftModifier, "G"},
      {"Alt+G on the button", &button, Qt::Key_G, Qt::AltModifier, "g"},
      {"Space on the button", &button, Qt::Key_Space, Qt::NoModifier, " "},
  };
  for (const auto& c : cases) {
    presses = 0;
    c.Focus->setFocus();
    Hold(*c.Focus, c.Key, QString::fromLatin1(c.Text), c.Modifiers, 5);
    // The key again, let go in between: a press of its own.
    Hold(*c.Focus, c.Key, QString::fromLatin1(c.Text), c.Modifiers, 1);
    ui::testing::ProcessEvents();
    EXPECT_EQ(presses, 2) << c.Held << " held, then pressed again";
  }
  EXPECT_EQ(ui::testing::MemoText(*HeldForm->Memo1), "");
}

// Held in the memo, a letter types again at each repeat: only presses are one press.
TEST_F(HeldKeys, AHeldLetterTypesAgainInTheMemo) {
  QWidget& memo = ui::WidgetOf(*HeldForm->Memo1);
  memo.setFocus();
  Hold(memo, Qt::Key_K, QStringLiteral("k"), Qt::NoModifier, 4);
  EXPECT_EQ(ui::testing::MemoText(*HeldForm->Memo1), "kkkk");
}

}  // namespace
