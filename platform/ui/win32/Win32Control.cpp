#include "Win32Native.h"
#include "runtime/Exceptions.h"

namespace ui {

TWin32Control* ControlOfWindow(HWND window) {
  // Kept by the form rather than on the window: a window property is a request to the window
  // system, at every paint and key, where the parent and the form's list are the process's own.
  if (window == nullptr) return nullptr;
  const TWin32Form* form = FormOfWindow(GetAncestor(window, GA_PARENT));
  return form != nullptr ? form->ControlOf(window) : nullptr;
}

HWND NewChildWindow(TWin32Form& parent, const wchar_t* type, const std::wstring& text, DWORD style,
                    const TBounds& bounds, DWORD exStyle) {
  // Siblings clip each other, so a control never paints over the one the layout put above it. A
  // child window's menu is its control id. Made in its place: a move after costs requests.
  const RECT r = parent.Scaled(bounds);
  const HWND window =
      CreateWindowExW(exStyle, type, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, r.left,
                      r.top, r.right - r.left, r.bottom - r.top, parent.Window(),
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(parent.NextControlId())),
                      GetModuleHandleW(nullptr), nullptr);
  if (window == nullptr) throw runtime::Exception("Error creating window");
  return window;
}

TWin32Control::TWin32Control(HWND window, TWin32Form& form, native::TControlEvents& events,
                             TWin32ControlKind kind, const TBounds& bounds, std::string caption)
    : FWindow(window),
      FForm(form),
      FEvents(events),
      FKind(kind),
      FCaption(std::move(caption)),
      FBounds(bounds),
      FPlaced(form.Scaled(bounds)) {
  FForm.AddControlWindow(FWindow, *this);
}

TWin32Control::~TWin32Control() {
  FForm.RemoveControlWindow(FWindow);
  if (IsWindow(FWindow)) DestroyWindow(FWindow);
}

// Kept in the layout's pixels whatever the window's density, so that a program's arithmetic on
// its controls' places holds on any screen.
void TWin32Control::Place(const TBounds& bounds) {
  FBounds = bounds;
  // Each move and each font costs the window system requests; a hidden form's controls are
  // painted when it is shown, so only a shown one's repaint at once.
  const RECT r = FForm.Scaled(bounds);
  if (!EqualRect(&r, &FPlaced)) {
    SetWindowPos(FWindow, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    FPlaced = r;
  }
  if (FForm.Font() != FFont) {
    FFont = FForm.Font();
    SendMessageW(FWindow, WM_SETFONT, reinterpret_cast<WPARAM>(FFont), IsWindowVisible(FForm.Window()));
  }
}

bool TWin32Control::Focused() const { return GetFocus() == FWindow; }

void TWin32Control::SetFocus() {
  // The focus of a hidden window's control waits for the window's show: taking it now would
  // make the hidden window the active one, and the window, already active when shown, would
  // keep the inactive caption it was framed with.
  if (!IsWindowVisible(FForm.Window())) {
    FForm.SetFocusTarget(FWindow);
    return;
  }
  ::SetFocus(FWindow);
}

void TWin32Control::Invalidate() { InvalidateRect(FWindow, nullptr, TRUE); }

}  // namespace ui
