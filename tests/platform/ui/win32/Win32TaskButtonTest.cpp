// The program's task-bar button on Windows: a window of its own, captioned with the title, which
// owns the forms, so that the forms keep their captions and have no buttons of their own. Under
// Wine, whose task bar is an X window manager's, each form carries its own.
#include <gtest/gtest.h>

#include <optional>

#include "winapi/WinApi.h"

#include "ui/Application.h"
#include "ui/testing/Expectations.h"
#include "ui/testing/UiTesting.h"
#include "ui/win32/Win32Native.h"
#include "ui/win32/Win32Text.h"

namespace {

class TTwoButtonsForm : public ui::TForm {
 public:
  ui::TButton* btnOne = nullptr;
  ui::TButton* btnTwo = nullptr;

  void Click(runtime::TObject*) {}

  static const ui::TFormLayout<TTwoButtonsForm> Layout;
};

const ui::TFormLayout<TTwoButtonsForm> TTwoButtonsForm::Layout{
    .Controls =
        {
            ui::Button(&TTwoButtonsForm::btnOne, "btnOne", {8, 8, 80, 25}, "One", 0, &TTwoButtonsForm::Click),
            ui::Button(&TTwoButtonsForm::btnTwo, "btnTwo", {8, 40, 80, 25}, "Two", 1,
                       &TTwoButtonsForm::Click),
        },
    .Properties = {.Caption = "Form Caption", .ClientWidth = 200, .ClientHeight = 100},
};

// As the program runs it on Windows: the button shown beside the form.
class TaskButton : public ui::testing::TShownFormTest<TTwoButtonsForm> {
 protected:
  void SetUp() override {
    ui::TWin32Application::SetFormsCarryOwnButtonsForTesting(false);
    TShownFormTest::SetUp();
    ui::NativeOf(ui::TApplication::Instance()).ShowTaskButton();
    ui::testing::ProcessEvents();
  }
  void TearDown() override {
    ui::NativeOf(ui::TApplication::Instance()).HideTaskButton();
    TShownFormTest::TearDown();
    ui::TWin32Application::SetFormsCarryOwnButtonsForTesting(std::nullopt);
  }
  HWND Form() const { return ui::WindowOf(*form); }
  HWND Task() const { return ui::NativeOf(ui::TApplication::Instance()).TaskWindow(); }
};

TEST_F(TaskButton, BelongsToAnUnownedWindowCaptionedWithTheTitleThatOwnsTheForm) {
  ASSERT_EQ(GetWindow(Form(), GW_OWNER), Task());
  wchar_t text[64] = {};
  GetWindowTextW(Task(), text, 64);
  EXPECT_EQ(ui::NarrowText(text), ui::TApplication::Instance().Title());
  EXPECT_EQ(GetWindow(Task(), GW_OWNER), nullptr);
  EXPECT_TRUE(IsWindowVisible(Task()));
  // A button goes to an unowned window that is no tool window, or to one that asks for it.
  EXPECT_EQ(GetWindowLongPtrW(Task(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
  EXPECT_EQ(GetWindowLongPtrW(Form(), GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
  RECT area{};
  GetWindowRect(Task(), &area);
  EXPECT_TRUE(IsRectEmpty(&area)) << "the task window shows nothing of its own";
  EXPECT_EQ(ui::testing::FactsOf(*form).Title, "Form Caption");
}

TEST_F(TaskButton, ActivatedItActivatesTheFormWithTheFocusWhereItWas) {
  form->btnTwo->SetFocus();
  SetActiveWindow(Task());
  ui::testing::ProcessEvents();
  EXPECT_EQ(GetActiveWindow(), Form());
  EXPECT_EQ(ui::testing::FocusedName(*form), "btnTwo");
}

TEST_F(TaskButton, MinimisedItHidesTheFormAndRestoredItBringsItBackActive) {
  form->btnTwo->SetFocus();
  SendMessageW(Task(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  ui::testing::ProcessEvents();
  EXPECT_FALSE(IsWindowVisible(Form()));
  SendMessageW(Task(), WM_SYSCOMMAND, SC_RESTORE, 0);
  ui::testing::ProcessEvents();
  EXPECT_TRUE(IsWindowVisible(Form()));
  EXPECT_EQ(GetActiveWindow(), Form());
  EXPECT_EQ(ui::testing::FocusedName(*form), "btnTwo");
}

// As the program runs under Wine, which these tests run under.
class TaskButtonUnderWine : public ui::testing::TShownFormTest<TTwoButtonsForm> {};

TEST_F(TaskButtonUnderWine, IsTheFormsOwnWhileTheTaskWindowStaysHidden) {
  const ui::TWin32Application& application = ui::NativeOf(ui::TApplication::Instance());
  ASSERT_TRUE(ui::TWin32Application::FormsCarryOwnButtons());
  ui::NativeOf(ui::TApplication::Instance()).ShowTaskButton();
  ui::testing::ProcessEvents();
  const HWND window = ui::WindowOf(*form);
  EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr) << "an unowned window, which a window manager lists";
  EXPECT_EQ(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
  EXPECT_FALSE(IsWindowVisible(application.TaskWindow()));
  ui::NativeOf(ui::TApplication::Instance()).HideTaskButton();
}

}  // namespace
