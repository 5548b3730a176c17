// The keys with modifiers that the Qt text box types, and those it leaves alone.
#include <gtest/gtest.h>

#include <QTest>

#include "ui/Application.h"
#include "ui/qt/QtNative.h"
#include "ui/testing/UiTesting.h"

#include "ui/testing/TextBoxForm.h"

namespace {

ui::testing::TTextBoxForm* KeysForm = nullptr;

class MemoKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::TApplication::Instance().CreateForm(KeysForm);
    KeysForm->Show();
    ui::testing::ProcessEvents();
  }
  void TearDown() override { ui::TApplication::Instance().DestroyForms(); }
};

// Alt with a letter is a command, with or without Shift; Ctrl+Alt (AltGr on some keyboards) and
// Shift alone still type.
TEST_F(MemoKeys, OnlyAltChordsTypeNothing) {
  QWidget& edit = ui::WidgetOf(*KeysForm->Memo1);
  KeysForm->Memo1->SetFocus();
  const struct {
    char Key;
    Qt::KeyboardModifiers Modifiers;
  } presses[] = {
      {'a', Qt::AltModifier},
      {'D', Qt::AltModifier | Qt::ShiftModifier},
      {'q', Qt::ControlModifier | Qt::AltModifier},  // AltGr
      {'X', Qt::ShiftModifier},
      {'y', Qt::NoModifier},
  };
  for (const auto& press : presses) QTest::keyClick(&edit, press.Key, press.Modifiers);
  EXPECT_EQ(ui::testing::MemoText(*KeysForm->Memo1), "qXy");
}

}  // namespace
