// The window's font once it is shown: a face that stands in for a missing one is narrowed to
// the missing face's widths, a face that is there is left as it is. The choice is made when the
// window is first exposed, not when it is built, so it must be in place by the first paint and
// reach every control of the window.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>

#include "ui/Application.h"
#include "ui/qt/QtNative.h"
#include "ui/testing/UiTesting.h"

namespace {

class TMissingFaceForm : public ui::TForm {
 public:
  ui::TButton* Button1 = nullptr;
  ui::TMemo* Memo1 = nullptr;
  void Button1Click(runtime::TObject*) {}
  static const ui::TFormLayout<TMissingFaceForm> Layout;
};

const ui::TFormLayout<TMissingFaceForm> TMissingFaceForm::Layout{
    .Controls = {ui::Button(&TMissingFaceForm::Button1, "Button1", {8, 8, 97, 25}, "Button", 0,
                            &TMissingFaceForm::Button1Click),
                 ui::Memo(&TMissingFaceForm::Memo1, "Memo1", {120, 8, 170, 184}, 1)},
    .Properties = {.Caption = "Missing",
                   .ClientWidth = 300,
                   .ClientHeight = 200,
                   .Font = {.Name = "MS Sans Serif"}},
};

class TInstalledFaceForm : public ui::TForm {
 public:
  ui::TMemo* Memo1 = nullptr;
  static const ui::TFormLayout<TInstalledFaceForm> Layout;
};

const ui::TFormLayout<TInstalledFaceForm> TInstalledFaceForm::Layout{
    .Controls = {ui::Memo(&TInstalledFaceForm::Memo1, "Memo1", {8, 8, 284, 184}, 0)},
    .Properties = {.Caption = "Installed",
                   .ClientWidth = 300,
                   .ClientHeight = 200,
                   .Font = {.Name = "DejaVu Sans"}},
};

class StandInFont : public ::testing::Test {
 protected:
  void TearDown() override { ui::TApplication::Instance().DestroyForms(); }

  // The reference outlives the form: the application clears it when the form goes.
  template <class F>
  F& Shown(F*& form) {
    ui::TApplication::Instance().CreateForm(form);
    form->Show();
    ui::testing::ProcessEvents();
    return *form;
  }

  TMissingFaceForm* missing = nullptr;
  TInstalledFaceForm* installed = nullptr;
};

TEST_F(StandInFont, AStandInFaceIsNarrowedInTheWindowAndEveryControl) {
  ASSERT_NE(QFontInfo(QFont("MS Sans Serif")).family(), "MS Sans Serif") << "the face is installed here";
  auto& form = Shown(missing);
  EXPECT_EQ(ui::WindowOf(form).font().stretch(), 88);
  EXPECT_EQ(ui::WidgetOf(*form.Button1).font().stretch(), 88);
  EXPECT_EQ(ui::WidgetOf(*form.Memo1).font().stretch(), 88);
}

// Asking for the missing face would have Qt search fontconfig for its fallbacks at every start.
TEST_F(StandInFont, TheWindowAsksForAnInstalledFace) {
  auto& form = Shown(missing);
  for (const QWidget* widget : {&ui::WindowOf(form), &ui::WidgetOf(*form.Memo1)}) {
    const QFont font = widget->font();
    EXPECT_TRUE(QFontDatabase::families().contains(font.family())) << font.family().toStdString();
    EXPECT_EQ(QFontInfo(font).family(), font.family());
  }
}

TEST_F(StandInFont, AFaceThatIsThereKeepsItsWidths) {
  ASSERT_EQ(QFontInfo(QFont("DejaVu Sans")).family(), "DejaVu Sans");
  auto& form = Shown(installed);
  EXPECT_NE(ui::WindowOf(form).font().stretch(), 88);
  EXPECT_NE(ui::WidgetOf(*form.Memo1).font().stretch(), 88);
}

}  // namespace
