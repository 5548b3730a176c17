// What assistive tools are told about a form and its controls, asked as they ask: through
// AccessibleObjectFromWindow and the object's IAccessible.
#include <gtest/gtest.h>

#include "winapi/WinApi.h"

// After the one way into the Windows API, which leaves none of its status macros behind.
#include <initguid.h>
#include <oleacc.h>

#include <string>

#include "ui/Application.h"
#include "ui/testing/Expectations.h"
#include "ui/testing/UiTesting.h"
#include "ui/win32/Win32Native.h"
#include "ui/win32/Win32Text.h"

namespace {

class TToolsForm : public ui::TForm {
 public:
  ui::TButton* btnGo = nullptr;
  ui::TButton* btnFish = nullptr;
  ui::TMemo* Memo1 = nullptr;
  ui::TBevel* Bevel1 = nullptr;
  ui::TPaintBox* PaintBox1 = nullptr;

  void Click(runtime::TObject*) {}
  void Paint(runtime::TObject*) {}

  static const ui::TFormLayout<TToolsForm> Layout;
};

// clang-format off: a table, one control a row
const ui::TFormLayout<TToolsForm> TToolsForm::Layout{
    .Controls = {
        ui::Button(&TToolsForm::btnGo, "btnGo", {8, 8, 80, 25}, "&Go Ahead", 0, &TToolsForm::Click),
        ui::Button(&TToolsForm::btnFish, "btnFish", {8, 40, 80, 25}, "Fish && &Chips", 1, &TToolsForm::Click),
        ui::Memo(&TToolsForm::Memo1, "Memo1", {100, 8, 150, 100}, 2, "Log"),
        ui::Bevel(&TToolsForm::Bevel1, "Bevel1", {8, 80, 60, 60}),
        ui::PaintBox(&TToolsForm::PaintBox1, "PaintBox1", {12, 84, 52, 52}, &TToolsForm::Paint, "Drawing"),
    },
    .Properties = {.Caption = "Tools' View", .ClientWidth = 260, .ClientHeight = 150},
};
// clang-format on

// What a tool reads of one object: "" where the object tells nothing.
struct TToldFacts {
  std::string Name;
  long Role = 0;
  std::string Shortcut;
  long State = 0;
  HWND Window = nullptr;
};

std::string Narrow(BSTR text) {
  std::string narrow = text != nullptr ? ui::NarrowText(text) : std::string();
  SysFreeString(text);
  return narrow;
}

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
  if (accessible->get_accName(self, &text) >= 0) told.Name = Narrow(text);
  VARIANT value;
  VariantInit(&value);
  if (accessible->get_accRole(self, &value) >= 0 && value.vt == VT_I4) told.Role = value.lVal;
  text = nullptr;
  if (accessible->get_accKeyboardShortcut(self, &text) >= 0) told.Shortcut = Narrow(text);
  VariantInit(&value);
  if (accessible->get_accState(self, &value) >= 0 && value.vt == VT_I4) told.State = value.lVal;
  WindowFromAccessibleObject(accessible, &told.Window);
  accessible->Release();
  return told;
}

using AssistiveTools = ui::testing::TShownFormTest<TToolsForm>;

TEST_F(AssistiveTools, EveryControlHasANameAndARole) {
  struct Case {
    const char* control;
    const char* name;
    long role;
    const char* shortcut;
  };
  // The buttons' names and shortcuts are the system's, from the caption.
  const Case cases[] = {
      {"btnGo", "Go Ahead", ROLE_SYSTEM_PUSHBUTTON, "Alt+G"},
      {"btnFish", "Fish & Chips", ROLE_SYSTEM_PUSHBUTTON, "Alt+C"},  // "&&" shows one "&"
      {"Memo1", "Log", ROLE_SYSTEM_TEXT, ""},                        // the layout's name, shown nowhere
      {"PaintBox1", "Drawing", ROLE_SYSTEM_GRAPHIC, ""},             // a window of our own class
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    const HWND window = ui::WindowOf(*form->FindControl(c.control));
    const TToldFacts told = Ask(window);
    EXPECT_EQ(told.Name, c.name);
    EXPECT_EQ(told.Role, c.role);
    EXPECT_EQ(told.Shortcut, c.shortcut);
    EXPECT_EQ(told.State & STATE_SYSTEM_INVISIBLE, 0);
    EXPECT_EQ(told.Window, window) << "the object names its window";
  }
}

TEST_F(AssistiveTools, TheWindowIsADialogWithItsCaption) {
  for (const LONG object : {OBJID_CLIENT, OBJID_WINDOW}) {
    SCOPED_TRACE(object == OBJID_CLIENT ? "client" : "window");
    const TToldFacts told = Ask(ui::WindowOf(*form), object);
    EXPECT_EQ(told.Name, "Tools' View");
    EXPECT_EQ(told.Role, ROLE_SYSTEM_DIALOG);
  }
}

TEST_F(AssistiveTools, TheBevelIsDrawingOnly) {
  EXPECT_NE(Ask(ui::WindowOf(*form->Bevel1)).State & STATE_SYSTEM_INVISIBLE, 0);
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
  EXPECT_EQ(Ask(ui::WindowOf(*form->Memo1)).Name, "Journal");
  if (hook != nullptr) {
    EXPECT_EQ(announced, ui::WindowOf(*form->Memo1));
    UnhookWinEvent(hook);
  }
}

}  // namespace
