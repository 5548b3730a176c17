#include "winapi/WinApi.h"

// After the one way into the Windows API, which leaves none of its status macros behind.
#include <initguid.h>
#include <oleacc.h>

#include <stdexcept>

#include "ui/testing/AssistiveTools.h"
#include "ui/win32/Win32Native.h"
#include "ui/win32/Win32Text.h"

namespace ui::testing {

namespace {

TToldRole RoleOf(long role) {
  switch (role) {
    case ROLE_SYSTEM_DIALOG: return TToldRole::Dialog;
    case ROLE_SYSTEM_CLIENT: return TToldRole::Window;  // a frame window's, which it leaves to the system
    case ROLE_SYSTEM_PUSHBUTTON: return TToldRole::Button;
    case ROLE_SYSTEM_TEXT: return TToldRole::Text;
    case ROLE_SYSTEM_GRAPHIC: return TToldRole::Image;
    default: return TToldRole::Other;
  }
}

std::string Narrow(BSTR text) {
  std::string narrow = text != nullptr ? NarrowText(text) : std::string();
  SysFreeString(text);
  return narrow;
}

// The window's client object as AccessibleObjectFromWindow gives it to a tool; nothing where it
// says the object is not there to see.
std::optional<TTold> Read(HWND window) {
  IAccessible* accessible = nullptr;
  const HRESULT status = AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible,
                                                    reinterpret_cast<void**>(&accessible));
  if (status < 0 || accessible == nullptr) throw std::runtime_error("the window has no accessible object");
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  TTold told;
  BSTR text = nullptr;
  if (accessible->get_accName(self, &text) >= 0) told.Name = Narrow(text);
  VARIANT value;
  VariantInit(&value);
  if (accessible->get_accRole(self, &value) >= 0 && value.vt == VT_I4) told.Role = RoleOf(value.lVal);
  text = nullptr;
  if (accessible->get_accKeyboardShortcut(self, &text) >= 0) told.Shortcut = Narrow(text);
  VariantInit(&value);
  const bool invisible = accessible->get_accState(self, &value) >= 0 && value.vt == VT_I4 &&
                         (value.lVal & STATE_SYSTEM_INVISIBLE) != 0;
  accessible->Release();
  if (invisible) return std::nullopt;
  return told;
}

}  // namespace

TTold ToldOf(const TForm& form) {
  const std::optional<TTold> told = Read(WindowOf(form));
  if (!told) throw std::runtime_error("the window tells tools it is invisible");
  return *told;
}

std::optional<TTold> ToldOf(const TControl& control) { return Read(WindowOf(control)); }

}  // namespace ui::testing
