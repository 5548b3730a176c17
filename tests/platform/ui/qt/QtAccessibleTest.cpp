// What assistive tools see of a window on Qt.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/qt/QtAccessible.h"
#include "ui/qt/QtNative.h"
#include "ui/testing/UiTesting.h"

namespace {

class TSpokenForm;
TSpokenForm* SpokenForm = nullptr;

class TSpokenForm : public ui::TForm {
 public:
  ui::TBevel* Bevel1 = nullptr;
  ui::TPaintBox* PaintBox1 = nullptr;
  ui::TButton* btnDraw = nullptr;
  ui::TButton* btnPlain = nullptr;
  ui::TMemo* Memo1 = nullptr;
  ui::TMemo* Memo2 = nullptr;

  void Ignore(runtime::TObject*) {}

  static const ui::TFormLayout<TSpokenForm> Layout;
};

// clang-format off: a table, one control a row
const ui::TFormLayout<TSpokenForm> TSpokenForm::Layout{
    .Controls = {
        ui::Bevel(&TSpokenForm::Bevel1, "Bevel1", {100, 8, 90, 90}),
        ui::PaintBox(&TSpokenForm::PaintBox1, "PaintBox1", {108, 16, 74, 74}, &TSpokenForm::Ignore,
                     "Drawing"),
        ui::Button(&TSpokenForm::btnDraw, "btnDraw", {8, 8, 80, 25}, "&Draw it", 0, &TSpokenForm::Ignore),
        ui::Button(&TSpokenForm::btnPlain, "btnPlain", {8, 40, 80, 25}, "Plain", 1, &TSpokenForm::Ignore),
        ui::Memo(&TSpokenForm::Memo1, "Memo1", {200, 8, 90, 90}, 2, "Notes"),
        ui::Memo(&TSpokenForm::Memo2, "Memo2", {200, 100, 90, 90}, 3),
    },
    .Properties = {.Caption = "Spoken", .ClientWidth = 300, .ClientHeight = 200},
};
// clang-format on

class TFrameForm;
TFrameForm* FrameForm = nullptr;

class TFrameForm : public ui::TForm {
 public:
  static const ui::TFormLayout<TFrameForm> Layout;
};

const ui::TFormLayout<TFrameForm> TFrameForm::Layout{
    .Controls = {},
    .Properties = {.Caption = "Sizeable",
                   .ClientWidth = 100,
                   .ClientHeight = 80,
                   .BorderStyle = ui::TBorderStyle::bsSizeable},
};

// One accessible object as a tool lists it: role, name, and the key that presses it.
struct TSpoken {
  QAccessible::Role Role;
  std::string Name;
  std::string Shortcut;
  friend bool operator==(const TSpoken&, const TSpoken&) = default;
  friend std::ostream& operator<<(std::ostream& out, const TSpoken& s) {
    return out << "{role 0x" << std::hex << s.Role << std::dec << ", '" << s.Name << "', '" << s.Shortcut
               << "'}";
  }
};

TSpoken SpokenOf(QAccessibleInterface& object) {
  TSpoken spoken{object.role(), object.text(QAccessible::Name).toStdString(), ""};
  if (QAccessibleActionInterface* actions = object.actionInterface()) {
    const QStringList keys = actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
    if (!keys.isEmpty()) spoken.Shortcut = keys.front().toStdString();
  }
  return spoken;
}

QAccessibleInterface& InterfaceOf(const ui::TForm& form) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&ui::WindowOf(form));
  if (window == nullptr) throw std::runtime_error("the window has no accessible interface");
  return *window;
}

std::vector<TSpoken> ChildrenOf(QAccessibleInterface& parent) {
  std::vector<TSpoken> children;
  for (int i = 0; i < parent.childCount(); ++i) {
    QAccessibleInterface* child = parent.child(i);
    if (child == nullptr) {
      ADD_FAILURE() << "child " << i << " of " << parent.childCount() << " is missing";
      continue;
    }
    EXPECT_EQ(parent.indexOfChild(child), i);
    EXPECT_EQ(child->parent(), &parent);
    children.push_back(SpokenOf(*child));
  }
  return children;
}

class AssistiveTools : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::TApplication::Instance().CreateForm(SpokenForm);
    SpokenForm->Show();
    ui::testing::ProcessEvents();
  }
  void TearDown() override { ui::TApplication::Instance().DestroyForms(); }
};

TEST_F(AssistiveTools, ADialogWindowIsADialogCalledByItsCaption) {
  EXPECT_EQ(SpokenOf(InterfaceOf(*SpokenForm)), (TSpoken{QAccessible::Dialog, "Spoken", ""}));
}

TEST_F(AssistiveTools, ASizeableWindowIsAFrame) {
  ui::TApplication::Instance().CreateForm(FrameForm);
  EXPECT_EQ(SpokenOf(InterfaceOf(*FrameForm)), (TSpoken{QAccessible::Window, "Sizeable", ""}));
}

TEST_F(AssistiveTools, EveryControlButTheBevelHasARoleAndANameAndButtonsTheirAccelerator) {
  EXPECT_EQ(ChildrenOf(InterfaceOf(*SpokenForm)), (std::vector<TSpoken>{
                                                      {QAccessible::Graphic, "Drawing", ""},
                                                      {QAccessible::Button, "Draw it", "Alt+D"},
                                                      {QAccessible::Button, "Plain", ""},
                                                      {QAccessible::EditableText, "Notes", ""},
                                                      {QAccessible::EditableText, "", ""},  // none given
                                                  }));
  EXPECT_EQ(SpokenForm->Memo1->AccessibleName(), "Notes");
}

TEST_F(AssistiveTools, ANameGivenLaterIsTheOneToolsSee) {
  SpokenForm->Memo2->SetAccessibleName("Answers");
  QAccessibleInterface* memo = QAccessible::queryAccessibleInterface(&ui::WidgetOf(*SpokenForm->Memo2));
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->text(QAccessible::Name).toStdString(), "Answers");
}

TEST_F(AssistiveTools, AToolFindsTheControlAtAPointButNeverTheBevel) {
  QAccessibleInterface& window = InterfaceOf(*SpokenForm);
  const QPoint origin = ui::WindowOf(*SpokenForm).mapToGlobal(QPoint(0, 0));
  // Inside the paint box, and on the bevel's edge outside it.
  QAccessibleInterface* inside = window.childAt(origin.x() + 120, origin.y() + 30);
  ASSERT_NE(inside, nullptr);
  EXPECT_EQ(inside->role(), QAccessible::Graphic);
  EXPECT_EQ(window.childAt(origin.x() + 101, origin.y() + 9), nullptr);
}

// Qt makes a widget's accessible object on the first query, and also when its name or (Qt 6.8) a
// window's title is set, then keeps it: the roles given hold whichever comes first.
struct TCreationOrder {
  const char* Name;
  bool NamesFirst;    // the title and the control's name set before the roles are given, not after
  bool QueriedFirst;  // every object asked for before the roles are given
};
void PrintTo(const TCreationOrder& order, std::ostream* out) { *out << order.Name; }

class RolesWhateverTheCreationOrder : public ::testing::TestWithParam<TCreationOrder> {};

TEST_P(RolesWhateverTheCreationOrder, HoldForTheWindowAndItsControlsAndTheHiddenOneStaysHidden) {
  QWidget window;
  QWidget drawing(&window);
  QWidget frame(&window);
  const auto name = [&] {
    window.setWindowTitle(QStringLiteral("Spoken"));
    drawing.setAccessibleName(QStringLiteral("Drawing"));
  };
  if (GetParam().NamesFirst) name();
  if (GetParam().QueriedFirst) {
    QAccessibleInterface* early = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(early, nullptr);
    ASSERT_EQ(early->childCount(), 2);
    for (QWidget* child : {&drawing, &frame})
      ASSERT_NE(QAccessible::queryAccessibleInterface(child), nullptr);
  }
  ui::SetAccessibleRole(window, QAccessible::Dialog);
  ui::SetAccessibleRole(drawing, QAccessible::Graphic);
  ui::HideFromAssistiveTools(frame);
  if (!GetParam().NamesFirst) name();

  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&window);
  ASSERT_NE(spoken, nullptr);
  EXPECT_EQ(SpokenOf(*spoken), (TSpoken{QAccessible::Dialog, "Spoken", ""}));
  EXPECT_EQ(ChildrenOf(*spoken), (std::vector<TSpoken>{{QAccessible::Graphic, "Drawing", ""}}));
}

const TCreationOrder kCreationOrders[] = {
    {"RolesFirst", false, false},
    {"NamesFirst", true, false},
    {"QueriedFirst", false, true},
    {"NamedAndQueriedFirst", true, true},
};
INSTANTIATE_TEST_SUITE_P(Qt, RolesWhateverTheCreationOrder, ::testing::ValuesIn(kCreationOrders),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST(AccessibleRole, GivenAgainAfterAQueryIsTheOneToolsSee) {
  QWidget window;
  ui::SetAccessibleRole(window, QAccessible::Window);
  ASSERT_NE(QAccessible::queryAccessibleInterface(&window), nullptr);
  ui::SetAccessibleRole(window, QAccessible::Dialog);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Dialog);
}

}  // namespace
