#include <optional>

#include "Win32Native.h"
#include "Win32Text.h"
#include "Win32WindowClass.h"

namespace ui {

namespace {

constexpr wchar_t kTaskClass[] = L"CountedApplication";

std::optional<bool> toldOwnButtons;

// Wine's own system library exports its version; Windows' has no such name.
bool RunsUnderWine() {
  static const bool wine = [] {
    const HMODULE system = GetModuleHandleW(L"ntdll.dll");
    return system != nullptr && GetProcAddress(system, "wine_get_version") != nullptr;
  }();
  return wine;
}

ATOM TaskClass(WNDPROC procedure) {
  return WindowClassAtom({.Name = kTaskClass, .Procedure = procedure, .ProgramIcon = true});
}

// The window the user was last in among the forms the task window owns, or the box a form waits
// on; nil when none can take the focus.
HWND WindowToActivate(HWND taskWindow, const native::TForm* main) {
  HWND target = GetLastActivePopup(taskWindow);
  if (target == taskWindow)
    target = main != nullptr ? static_cast<const TWin32Form*>(main)->Window() : nullptr;
  if (target != nullptr && !IsWindowEnabled(target)) target = GetLastActivePopup(target);
  if (target == nullptr || !IsWindowVisible(target) || !IsWindowEnabled(target)) return nullptr;
  return target;
}

}  // namespace

void TWin32Application::CreateTaskWindow(const std::string& title) {
  // A pop-up with a system menu: the system menu makes a window manager manage it, and with no
  // caption it draws no frame. Of no size, in the middle of the screen, where the main form covers
  // it, it shows nothing of its own.
  const int x = GetSystemMetrics(SM_CXSCREEN) / 2;
  const int y = GetSystemMetrics(SM_CYSCREEN) / 2;
  FTaskWindow = CreateWindowExW(0, MAKEINTATOM(TaskClass(&TaskProc)), WideText(title).c_str(),
                                WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, x, y, 0, 0, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(FTaskWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

// Under Wine the task bar and the task switcher are an X window manager's, which lists X windows:
// the task window, though of no size, is a second entry beside the form, which the manager takes
// for the active one, and minimises and restores apart from the form it owns, so that a form and
// its error box can be hidden with no entry left to bring them back. There a form stands alone,
// as a Linux program's window does: one entry, with its caption, which its button and Alt+Tab
// minimise and restore together with its boxes.
bool TWin32Application::FormsCarryOwnButtons() { return toldOwnButtons.value_or(RunsUnderWine()); }

void TWin32Application::SetFormsCarryOwnButtonsForTesting(std::optional<bool> own) { toldOwnButtons = own; }

void TWin32Application::ShowTaskButton() {
  if (!FormsCarryOwnButtons()) ShowWindow(FTaskWindow, SW_SHOWNA);
}

void TWin32Application::HideTaskButton() { ShowWindow(FTaskWindow, SW_HIDE); }

LRESULT CALLBACK TWin32Application::TaskProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TWin32Application*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return Guarded(self->FEvents, [&] { return self->HandleTask(message, wParam, lParam); });
}

LRESULT TWin32Application::HandleTask(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFOCUS:
      // Activated through its button or Alt+Tab: the user means the form. Passed on once the
      // activation is done, never from inside it.
      PostMessageW(FTaskWindow, kPassFocusOn, 0, 0);
      return 0;
    case kRunPosted: RunNextPosted(); return 0;
    case kPassFocusOn:
      if (GetFocus() == FTaskWindow && !IsIconic(FTaskWindow))
        if (const HWND target = WindowToActivate(FTaskWindow, FEvents.MainForm())) SetActiveWindow(target);
      return 0;
    case WM_CLOSE:
      // Closed from its button's menu: as closing the main form.
      if (native::TForm* main = FEvents.MainForm()) main->Close();
      return 0;
    default: return DefWindowProcW(FTaskWindow, message, wParam, lParam);
  }
}

}  // namespace ui
