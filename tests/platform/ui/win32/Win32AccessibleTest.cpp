// What assistive tools are told about a form and its controls, asked as they ask: through
// AccessibleObjectFromWindow and the object's IAccessible.
#include <gtest/gtest.h>

#include "winapi/WinApi.h"

// After the one way into the Windows API, which leaves none of its status macros behind.
#include <initguid.h>
#include <oleacc.h>

#include <string>

#include "ui/Application.h"
#include "ui/testing/AssistiveTools.h"
#include "ui/testing/Expectations.h"
#include "ui/testing/UiTesting.h"
#include "ui/win32/Win32Native.h"
#include "ui/win32/Win32Text.h"

#include "../ExpectTold.h"
#include "../ToolsViewForm.h"

namespace {

// What only Active Accessibility tells of one object: its role and name, and the window it
// says it belongs to.
struct TToldFacts {
  std::string Name;
  long Role = 0;
  HWND Window = nullptr;
};

TToldFacts Ask(HWND window, LONG object = OBJID_CLIENT) {
  TToldFacts told;
  IAccessible* accessible = nullptr;
  const HRESULT status =
      AccessibleObjectFromWindow(window, object, IID_IAccessible, reinterpret_cast<void**>(&accessible));
  if (status < 0 || accessible == nullptr) {
    ADD_FAILURE() << "no accessible object";
    return told;
  }
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  if (accessible->get_accName(self, &text) >= 0 && text != nullptr) told.Name = ui::NarrowText(text);
  SysFreeString(text);
  VARIANT value;
  VariantInit(&value);
  if (accessible->get_accRole(self, &value) >= 0 && value.vt == VT_I4) told.Role = value.lVal;
  WindowFromAccessibleObject(accessible, &told.Window);
  accessible->Release();
  return told;
}

using AssistiveTools = ui::testing::TShownFormTest<told::TToolsViewForm>;

// The buttons' names and shortcuts are the system's, from the caption; the rest are ours.
TEST_F(AssistiveTools, AreToldWhatTheTableSaysOfTheWindowAndEveryControl) {
  told::ExpectTold(*form, told::kToolsView);
}

TEST_F(AssistiveTools, EachControlsObjectNamesItsWindow) {
  for (const told::TToldControl& c : told::kToolsView.Controls) {
    const HWND window = ui::WindowOf(*form->FindControl(c.Control));
    EXPECT_EQ(Ask(window).Window, window) << c.Control;
  }
}

// A tool may ask for the frame's object as well as the client area's.
TEST_F(AssistiveTools, TheWindowsFrameIsADialogWithItsCaptionToo) {
  const TToldFacts told = Ask(ui::WindowOf(*form), OBJID_WINDOW);
  EXPECT_EQ(told.Name, told::kToolsView.Window.Name);
  EXPECT_EQ(told.Role, ROLE_SYSTEM_DIALOG);
}

TEST_F(AssistiveTools, ASizeableWindowIsAFrame) {
  // Outlives the body: the form is destroyed after it, and then clears the reference.
  static told::TSizeableForm* sizeable = nullptr;
  ui::TApplication::Instance().CreateForm(sizeable);
  sizeable->Show();
  ui::testing::ProcessEvents();
  EXPECT_EQ(ui::testing::ToldOf(*sizeable), told::kSizeableWindow);
}

TEST_F(AssistiveTools, ANameGivenLaterIsTheOneToldAndIsAnnounced) {
  static HWND announced = nullptr;
  announced = nullptr;
  const HWINEVENTHOOK hook = SetWinEventHook(
      EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr,
      [](HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG, DWORD, DWORD) {
        if (object == OBJID_CLIENT) announced = window;
      },
      0, 0, WINEVENT_OUTOFCONTEXT);
  form->Memo1->SetAccessibleName("Journal");
  ui::testing::ProcessEvents();
  EXPECT_EQ(ui::testing::ToldOf(*form->Memo1), (told::TTold{told::Text, "Journal", ""}));
  if (hook != nullptr) {
    EXPECT_EQ(announced, ui::WindowOf(*form->Memo1));
    UnhookWinEvent(hook);
  }
}

}  // namespace
