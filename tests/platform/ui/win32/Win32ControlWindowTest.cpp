// A control's window: made where the layout puts it, a tab stop exactly when the tab order names
// it, and answering for its control and for nothing else.
#include <gtest/gtest.h>

#include "winapi/WinApi.h"

#include "ui/Application.h"
#include "ui/testing/Expectations.h"
#include "ui/win32/Win32Native.h"

namespace {

// Mixes controls inside and outside the tab order: the memo is first at 0, btnFirst follows at 1,
// btnUnlisted opts out with ui::NoTabStop, and the paint box is given no position at all.
class TMixedForm : public ui::TForm {
 public:
  ui::TButton* btnFirst = nullptr;
  ui::TButton* btnUnlisted = nullptr;
  ui::TMemo* memo = nullptr;
  ui::TPaintBox* box = nullptr;

  // Serves both buttons and the paint box, and does nothing, as the tests look only at the
  // windows.
  void Click(runtime::TObject*) {}

  static const ui::TFormLayout<TMixedForm> Layout;
};

const ui::TFormLayout<TMixedForm> TMixedForm::Layout{
    .Controls =
        {
            ui::Button(&TMixedForm::btnFirst, "btnFirst", {8, 8, 80, 25}, "First", 1, &TMixedForm::Click),
            ui::Button(&TMixedForm::btnUnlisted, "btnUnlisted", {8, 40, 80, 25}, "Unlisted", ui::NoTabStop,
                       &TMixedForm::Click),
            ui::Memo(&TMixedForm::memo, "memo", {100, 8, 120, 90}, 0),
            ui::PaintBox(&TMixedForm::box, "box", {8, 72, 80, 30}, &TMixedForm::Click),
        },
    .Properties = {.Caption = "Mixed", .ClientWidth = 240, .ClientHeight = 110},
};

using ControlWindow = ui::testing::TShownFormTest<TMixedForm>;

// Where the window lies in its form's client area.
RECT PlaceInParent(HWND window) {
  // GetWindowRect answers in screen coordinates. The RECT is then mapped as its two corner points,
  // hence the count of 2, into the client area of the direct parent.
  RECT r{};
  GetWindowRect(window, &r);
  MapWindowPoints(HWND_DESKTOP, GetAncestor(window, GA_PARENT), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

TEST_F(ControlWindow, LiesWhereTheLayoutPutsItAndIsATabStopOnlyInTheTabOrder) {
  const ui::TWin32Form& native = ui::NativeOf(*form);
  const struct {
    const ui::TControl* Control;
    bool TabStop;
  } cases[] = {{form->btnFirst, true}, {form->btnUnlisted, false}, {form->memo, true}, {form->box, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Control->Name());
    const HWND window = ui::WindowOf(*c.Control);
    // BoundsRect is in the layout's pixels and the placed window in the screen's, so the wanted
    // rectangle is scaled first. Without that the two would agree only where a layout pixel is one
    // screen pixel.
    const RECT wanted = native.Scaled(c.Control->BoundsRect());
    const RECT placed = PlaceInParent(window);
    EXPECT_TRUE(EqualRect(&placed, &wanted));
    EXPECT_EQ((GetWindowLongPtrW(window, GWL_STYLE) & WS_TABSTOP) != 0, c.TabStop);
  }
}

TEST_F(ControlWindow, AnswersForItsControlAndForNoOtherWindow) {
  for (const ui::TControl* control :
       {static_cast<ui::TControl*>(form->btnFirst), static_cast<ui::TControl*>(form->memo),
        static_cast<ui::TControl*>(form->box)})
    EXPECT_EQ(ui::ControlOfWindow(ui::WindowOf(*control)), &ui::NativeOf(*control)) << control->Name();

  // A window on the form that no control of ours made, the form itself, and a window elsewhere.
  const HWND formWindow = ui::WindowOf(*form);
  // A child of the form, so having the form as parent must not be enough to be taken for a
  // control.
  const HWND stranger = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD, 0, 0, 10, 10, formWindow, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
  const HWND elsewhere = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                         GetModuleHandleW(nullptr), nullptr);
  const HWND elsewhereChild = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD, 0, 0, 10, 10, elsewhere, nullptr,
                                              GetModuleHandleW(nullptr), nullptr);
  // A failed creation would give a null handle, for which nullptr is the expected answer too, and
  // the checks below would pass without testing anything. A child cannot be made without its
  // parent, so the second assertion vouches for `elsewhere` as well.
  ASSERT_NE(stranger, nullptr);
  ASSERT_NE(elsewhereChild, nullptr);
  EXPECT_EQ(ui::ControlOfWindow(stranger), nullptr);
  EXPECT_EQ(ui::ControlOfWindow(formWindow), nullptr);
  EXPECT_EQ(ui::ControlOfWindow(elsewhere), nullptr);
  EXPECT_EQ(ui::ControlOfWindow(elsewhereChild), nullptr);
  EXPECT_EQ(ui::ControlOfWindow(nullptr), nullptr);
  DestroyWindow(stranger);
  // Takes elsewhereChild with it, as destroying a window destroys its children.
  DestroyWindow(elsewhere);
}

}  // namespace
