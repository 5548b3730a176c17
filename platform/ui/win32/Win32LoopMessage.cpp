#include <cctype>

#include "Win32Native.h"
#include "ui/Accelerator.h"

namespace ui {

char AcceleratorIn(const std::string& caption) {
  const char32_t accelerator = CaptionAccelerator(caption);
  return accelerator < 0x80 ? static_cast<char>(std::toupper(static_cast<int>(accelerator))) : '\0';
}

namespace {

bool IsButton(const TWin32Control* control) {
  return control != nullptr && control->Kind() == TWin32ControlKind::Button;
}

const TWin32Control* ButtonWithAccelerator(const TWin32Form& form, wchar_t letter) {
  if (letter > 0x7F) return nullptr;
  const char wanted = static_cast<char>(std::toupper(static_cast<int>(letter)));
  for (const auto& [window, control] : form.ControlWindows()) {
    if (IsButton(control) && AcceleratorIn(control->Caption()) == wanted && IsWindowVisible(window) &&
        IsWindowEnabled(window))
      return control;
  }
  return nullptr;
}

// The keys our forms answer themselves rather than as the dialog manager would; true when
// the message is handled.
bool HandleFormKeys(const TWin32Form& form, MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_CHAR && message.message != WM_SYSCHAR)
    return false;
  // Looked up for keys alone: each look is a request to the window system.
  const TWin32Control* control = ControlOfWindow(message.hwnd);
  const TWin32Control* button = IsButton(control) ? control : nullptr;
  switch (message.message) {
    case WM_KEYDOWN:
      // Tab and Shift+Tab through the tab stops. The dialog manager would also select the whole
      // text of a text box it tabs into, so that the next key typed replaced it.
      if (message.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0) {
        SendMessageW(form.Window(), WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0 ? 1 : 0, 0);
        return true;
      }
      // The dialog manager would send IDOK: a button focused by a click or SetFocus is not
      // its default button, only one that dialog navigation reached.
      if (button != nullptr && message.wParam == VK_RETURN) {
        button->Events().Pressed();
        return true;
      }
      return false;
    case WM_CHAR:
      // A plain letter on a button is no accelerator (only Alt with it is): past the dialog
      // manager, which would take it for one.
      if (button != nullptr) {
        DispatchMessageW(&message);
        return true;
      }
      return false;
    case WM_SYSCHAR:
      // Alt with a letter presses its button at once, whatever has the focus, and a held key is
      // one press. It never reaches the text box.
      if (const TWin32Control* pressed = ButtonWithAccelerator(form, static_cast<wchar_t>(message.wParam))) {
        const bool repeated = (message.lParam & (1L << 30)) != 0;
        if (!repeated) pressed->Events().Pressed();
        return true;
      }
      return false;
    default: return false;
  }
}

}  // namespace

void HandleLoopMessage(MSG& message) {
  const HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  if (const TWin32Form* form = FormOfWindow(root)) {
    if (HandleFormKeys(*form, message)) return;
    if (IsDialogMessageW(root, &message)) return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace ui
