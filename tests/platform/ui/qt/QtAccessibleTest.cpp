// What assistive tools see of a window on Qt.
#include <gtest/gtest.h>

#include <QAccessible>
#include <string>
#include <utility>
#include <vector>

#include "ui/Application.h"
#include "ui/qt/QtAccessible.h"
#include "ui/qt/QtNative.h"
#include "ui/testing/AssistiveTools.h"
#include "ui/testing/Expectations.h"
#include "ui/testing/UiTesting.h"

#include "../ExpectTold.h"
#include "../ToolsViewForm.h"

namespace {

using told::TToolsViewForm;

// Each child's role and name, as a tool walks the tree: every child there, knowing its place and
// its parent.
std::vector<std::pair<QAccessible::Role, std::string>> ChildrenOf(QAccessibleInterface& parent) {
  std::vector<std::pair<QAccessible::Role, std::string>> children;
  for (int i = 0; i < parent.childCount(); ++i) {
    QAccessibleInterface* child = parent.child(i);
    if (child == nullptr) {
      ADD_FAILURE() << "child " << i << " of " << parent.childCount() << " is missing";
      continue;
    }
    EXPECT_EQ(parent.indexOfChild(child), i);
    EXPECT_EQ(child->parent(), &parent);
    children.emplace_back(child->role(), child->text(QAccessible::Name).toStdString());
  }
  return children;
}

QAccessibleInterface& InterfaceOf(const ui::TForm& form) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&ui::WindowOf(form));
  if (window == nullptr) throw std::runtime_error("the window has no accessible interface");
  return *window;
}

using AssistiveTools = ui::testing::TShownFormTest<TToolsViewForm>;

TEST_F(AssistiveTools, AreToldWhatTheTableSaysOfTheWindowAndEveryControl) {
  told::ExpectTold(*form, told::kToolsView);
  EXPECT_EQ(form->Memo1->AccessibleName(), "Log");
}

TEST_F(AssistiveTools, ASizeableWindowIsAFrame) {
  // Outlives the body: the form is destroyed after it, and then clears the reference.
  static told::TSizeableForm* sizeable = nullptr;
  ui::TApplication::Instance().CreateForm(sizeable);
  EXPECT_EQ(ui::testing::ToldOf(*sizeable), told::kSizeableWindow);
}

// What a tool walking the tree finds: the told controls alone, in the layout's order.
TEST_F(AssistiveTools, TheWindowsChildrenAreTheToldControlsInTheLayoutsOrder) {
  std::vector<std::string> want;
  for (const told::TToldControl& c : told::kToolsView.Controls)
    if (c.Told) want.push_back(c.Told->Name);
  std::vector<std::string> names;
  for (const auto& child : ChildrenOf(InterfaceOf(*form))) names.push_back(child.second);
  EXPECT_EQ(names, want);
}

TEST_F(AssistiveTools, ANameGivenLaterIsTheOneToolsSee) {
  form->Memo2->SetAccessibleName("Answers");
  EXPECT_EQ(ui::testing::ToldOf(*form->Memo2), (told::TTold{told::Text, "Answers", ""}));
}

TEST_F(AssistiveTools, AToolFindsTheControlAtAPointButNeverTheBevel) {
  QAccessibleInterface& window = InterfaceOf(*form);
  const QPoint origin = ui::WindowOf(*form).mapToGlobal(QPoint(0, 0));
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
  EXPECT_EQ(spoken->role(), QAccessible::Dialog);
  EXPECT_EQ(spoken->text(QAccessible::Name).toStdString(), "Spoken");
  EXPECT_EQ(ChildrenOf(*spoken),
            (std::vector<std::pair<QAccessible::Role, std::string>>{{QAccessible::Graphic, "Drawing"}}));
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
