#include "Win32Native.h"
#include "runtime/Exceptions.h"

namespace ui {

namespace {
// Marks the windows that answer for one of our controls, beside the control they belong to.
constexpr wchar_t kControlProperty[] = L"CountedControl";
}  // namespace

TControl* ControlOfWindow(HWND window) {
  return window != nullptr ? static_cast<TControl*>(GetPropW(window, kControlProperty)) : nullptr;
}

HWND NewChildWindow(const TForm& parent, const wchar_t* type, const std::wstring& text, DWORD style,
                    DWORD exStyle) {
  // Siblings clip each other, so a control never paints over the one the layout put above it.
  const HWND window =
      CreateWindowExW(exStyle, type, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0,
                      0, WindowOf(parent), nullptr, GetModuleHandleW(nullptr), nullptr);
  if (window == nullptr) throw runtime::Exception("Error creating window");
  return window;
}

void BindControlWindow(HWND window, TControl& control) { SetPropW(window, kControlProperty, &control); }

TControl::TNative::~TNative() {
  if (IsWindow(FWindow)) {
    RemovePropW(FWindow, kControlProperty);
    DestroyWindow(FWindow);
  }
}

TControl::TControl(TForm& parent, std::string name, std::unique_ptr<TNative> native, const TBounds& bounds)
    : FParent(parent), FName(std::move(name)), FNative(std::move(native)) {
  const HWND window = FNative->Window();
  BindControlWindow(window, *this);
  SetWindowLongPtrW(window, GWLP_ID, parent.Native().NextControlId());
  FNative->Place(parent.Native(), bounds);
}

TControl::~TControl() = default;

void TControl::TNative::Place(const TForm::TNative& form, const TBounds& bounds) {
  FBounds = bounds;
  const RECT r = form.Scaled(bounds);
  SetWindowPos(FWindow, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageW(FWindow, WM_SETFONT, reinterpret_cast<WPARAM>(form.Font()), TRUE);
}

// In the layout's pixels whatever the window's density, so that a program's arithmetic on its
// controls' places holds on any screen.
TBounds TControl::BoundsRect() const { return FNative->Bounds(); }

bool TControl::Focused() const { return GetFocus() == FNative->Window(); }

void TControl::SetFocus() {
  // The focus of a hidden window's control waits for the window's show: taking it now would
  // make the hidden window the active one, and the window, already active when shown, would
  // keep the inactive caption it was framed with.
  if (!IsWindowVisible(WindowOf(FParent))) {
    FParent.Native().SetFocusTarget(FNative->Window());
    return;
  }
  ::SetFocus(FNative->Window());
}

}  // namespace ui
