#include <algorithm>
#include <utility>

#include "Win32Accessible.h"
#include "Win32Font.h"
#include "Win32IconImage.h"
#include "Win32Native.h"
#include "Win32Text.h"
#include "Win32WindowClass.h"
#include "Win32ZOrder.h"
#include "runtime/Exceptions.h"
#include "ui/WindowIcon.h"

namespace ui {

namespace {

constexpr wchar_t kFormClass[] = L"CountedForm";

ATOM FormClass() {
  // The procedure is replaced per window once its native object exists; the icon is for the task
  // switcher.
  return WindowClassAtom(
      {.Name = kFormClass, .Procedure = DefWindowProcW, .ArrowCursor = true, .ProgramIcon = true});
}

struct TFrameStyle {
  DWORD Style;
  DWORD ExStyle;
};

TFrameStyle FrameFor(TBorderStyle border, const native::TTitleBoxes& boxes) {
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
  if (boxes.SystemMenu) style |= WS_SYSMENU;
  if (boxes.Minimize) style |= WS_MINIMIZEBOX;
  if (boxes.Maximize) style |= WS_MAXIMIZEBOX;
  if (border == TBorderStyle::bsSizeable) style |= WS_THICKFRAME;
  const DWORD exStyle = border == TBorderStyle::bsDialog ? WS_EX_DLGMODALFRAME : 0;
  return {style, exStyle};
}

// The program's icon at `side` pixels: the registered image of that width, else the smallest
// wider one, scaled by the system; nil when the program has none.
HICON IconOfSide(int side) {
  const TIconImage* best = nullptr;
  int bestWidth = 0;
  for (const TIconImage& image : WindowIconImages()) {
    const int width = IconImageWidth(image);
    if (width >= side && (best == nullptr || width < bestWidth)) {
      best = &image;
      bestWidth = width;
    }
  }
  if (best == nullptr) return nullptr;
  return IconFromImage(*best, side);
}

// Where a window of that size, frame included, lies in the middle of the work area.
POINT CentredOnWorkArea(SIZE outer) {
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  const TPoint at = native::CentredIn({area.left, area.top, area.right - area.left, area.bottom - area.top},
                                      outer.cx, outer.cy);
  return {at.X, at.Y};
}

}  // namespace

TWin32Form* FormOfWindow(HWND window) {
  if (window == nullptr || GetClassWord(window, GCW_ATOM) != FormClass()) return nullptr;
  return reinterpret_cast<TWin32Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void ShowExceptionOf(HWND window) noexcept {
  if (const TWin32Form* form = FormOfWindow(GetAncestor(window, GA_ROOT)))
    form->Application().Events().ShowException();
}

std::unique_ptr<native::TForm> TWin32Realisation::CreateForm(native::TApplication& application,
                                                             native::TFormEvents& events) const {
  return std::make_unique<TWin32Form>(static_cast<TWin32Application&>(application), events);
}

// The window waits for the first Apply, which makes it with its frame, caption, size and place:
// each of them given to a window already made costs requests to the window system.
TWin32Form::TWin32Form(TWin32Application& application, native::TFormEvents& events)
    : FApplication(application), FEvents(events) {}

void TWin32Form::CreateWindowOf(const TFormProperties& properties, DWORD style, DWORD exStyle) {
  FDpi = DpiOfWindow(nullptr);  // the screen's, which it is made on; FitLayout follows its own
  const SIZE outer =
      FrameSizeFor(Scaled(properties.ClientWidth), Scaled(properties.ClientHeight), style, exStyle, FDpi);
  POINT place{CW_USEDEFAULT, CW_USEDEFAULT};
  if (properties.Position == TPosition::poScreenCenter) place = CentredOnWorkArea(outer);
  // Owned by the application's task window, which carries the program's task-bar button, unless
  // the form carries its own.
  const HWND owner = TWin32Application::FormsCarryOwnButtons() ? nullptr : FApplication.TaskWindow();
  FWindow =
      CreateWindowExW(exStyle, MAKEINTATOM(FormClass()), WideText(properties.Caption).c_str(), style, place.x,
                      place.y, outer.cx, outer.cy, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (FWindow == nullptr) throw runtime::Exception("Error creating window");
  SetWindowLongPtrW(FWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(FWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FormProc));
  FDpi = DpiOfWindow(FWindow);
}

TWin32Form::~TWin32Form() {
  if (FWindow != nullptr) {
    SetWindowLongPtrW(FWindow, GWLP_USERDATA, 0);
    DestroyWindow(FWindow);
  }
  if (FFont != nullptr) DeleteObject(FFont);
  if (FBackground != nullptr) DeleteObject(FBackground);
  if (FSmallIcon != nullptr) DestroyIcon(FSmallIcon);
  if (FLargeIcon != nullptr) DestroyIcon(FLargeIcon);
}

int TWin32Form::Scaled(int length) const {
  const std::int32_t layoutDpi = FProperties.PixelsPerInch;
  return ScaleToDpi(length, FDpi, layoutDpi > 0 ? static_cast<UINT>(layoutDpi) : kLayoutDpi);
}

RECT TWin32Form::Scaled(const TBounds& bounds) const {
  return {Scaled(bounds.Left), Scaled(bounds.Top), Scaled(bounds.Left + bounds.Width),
          Scaled(bounds.Top + bounds.Height)};
}

void TWin32Form::FitLayout(const RECT* suggested) {
  const TFormProperties& properties = FProperties;
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(FWindow, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(FWindow, GWL_EXSTYLE));
  // The client area is exactly the layout's, scaled; the system's suggestion gives only the place.
  const int width = Scaled(properties.ClientWidth);
  const int height = Scaled(properties.ClientHeight);
  const SIZE outer = FrameSizeFor(width, height, style, exStyle, FDpi);
  RECT was{};
  GetWindowRect(FWindow, &was);
  if (suggested != nullptr || was.right - was.left != outer.cx || was.bottom - was.top != outer.cy) {
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
    if (suggested == nullptr) flags |= SWP_NOMOVE;
    SetWindowPos(FWindow, nullptr, suggested != nullptr ? suggested->left : 0,
                 suggested != nullptr ? suggested->top : 0, outer.cx, outer.cy, flags);
  }
  // A frame that is not the one computed for the density (Wine draws its own at the screen's)
  // would take its difference from the client area: the window grows or shrinks by it.
  RECT client{};
  GetClientRect(FWindow, &client);
  if (client.right != width || client.bottom != height) {
    RECT now{};
    GetWindowRect(FWindow, &now);
    SetWindowPos(FWindow, nullptr, 0, 0, now.right - now.left + width - client.right,
                 now.bottom - now.top + height - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (FBackground != nullptr) DeleteObject(FBackground);
  FBackground = CreateSolidBrush(ToColorRef(properties.Color));
  SetFont(FontOfHeight(properties.Font, Scaled(properties.Font.Height)));
  for (const auto& [window, control] : FControlWindows) control->Place(control->Bounds());
  SetIcons();
  // A hidden window is painted whole when shown.
  if (IsWindowVisible(FWindow)) InvalidateRect(FWindow, nullptr, TRUE);
}

void TWin32Form::SetFont(HFONT font) {
  // The controls still draw with the old font until they have the new one.
  const HFONT old = std::exchange(FFont, font);
  SendMessageW(FWindow, WM_SETFONT, reinterpret_cast<WPARAM>(FFont), FALSE);
  if (old != nullptr) DeleteObject(old);
}

void TWin32Form::SetIcons() {
  // Made for the density, so the caption and the task switcher show no blurred enlargement.
  const HICON smallIcon = IconOfSide(SystemMetricFor(SM_CXSMICON, FDpi));
  const HICON largeIcon = IconOfSide(SystemMetricFor(SM_CXICON, FDpi));
  SendMessageW(FWindow, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
  SendMessageW(FWindow, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(largeIcon));
  if (FSmallIcon != nullptr) DestroyIcon(FSmallIcon);
  if (FLargeIcon != nullptr) DestroyIcon(FLargeIcon);
  FSmallIcon = smallIcon;
  FLargeIcon = largeIcon;
}

void TWin32Form::RemoveControlWindow(HWND window) {
  std::erase_if(FControlWindows, [window](const auto& entry) { return entry.first == window; });
}

TWin32Control* TWin32Form::ControlOf(HWND window) const {
  for (const auto& [controlWindow, control] : FControlWindows)
    if (controlWindow == window) return control;
  return nullptr;
}

HWND TWin32Form::FocusTarget() const {
  if (FLastFocus != nullptr && IsWindow(FLastFocus) && IsChild(FWindow, FLastFocus)) return FLastFocus;
  return FFirstStop;
}

LRESULT CALLBACK TWin32Form::FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TWin32Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return Guarded(self->FApplication.Events(), [&] { return self->Handle(message, wParam, lParam); });
}

LRESULT TWin32Form::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(FWindow, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client,
               FBackground != nullptr ? FBackground : GetSysColorBrush(COLOR_BTNFACE));
      return 1;
    }
    case WM_GETFONT: return reinterpret_cast<LRESULT>(FFont);
    case WM_GETOBJECT:
      if (const LRESULT answer = AnswerAccessibleObject(FWindow, wParam, lParam)) return answer;
      return DefWindowProcW(FWindow, message, wParam, lParam);
    case WM_COMMAND: {
      // A button's click; the dialog keys' IDOK and IDCANCEL name no control of ours.
      if (HIWORD(wParam) == BN_CLICKED && lParam != 0) {
        const HWND from = reinterpret_cast<HWND>(lParam);
        if (GetParent(from) == FWindow && GetDlgCtrlID(from) == static_cast<int>(LOWORD(wParam)))
          if (const TWin32Control* button = ControlOf(from);
              button != nullptr && button->Kind() == TWin32ControlKind::Button)
            button->Events().Pressed();
      }
      return 0;
    }
    case WM_NEXTDLGCTL: {
      // Sent by the dialog manager for Tab and Shift+Tab, and by the text box for Tab.
      HWND next = nullptr;
      if (LOWORD(lParam) != 0)
        next = reinterpret_cast<HWND>(wParam);
      else
        next = GetNextDlgTabItem(FWindow, GetFocus(), wParam != 0 ? TRUE : FALSE);
      if (next != nullptr) SetFocus(next);
      return 0;
    }
    case WM_ACTIVATE:
      // As a dialog does: the focus leaves with the window and comes back to the same control.
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsChild(FWindow, focus)) FLastFocus = focus;
      } else if (const HWND target = FocusTarget(); target != nullptr) {
        SetFocus(target);
      }
      return 0;
    case WM_SETFOCUS:
      if (const HWND target = FocusTarget(); target != nullptr) SetFocus(target);
      return 0;
    case WM_SHOWWINDOW:
      if (wParam != FALSE) FEvents.Shown();
      return DefWindowProcW(FWindow, message, wParam, lParam);
    case WM_SIZE:
      if (wParam == SIZE_MINIMIZED)
        FMinimized = true;
      else if (std::exchange(FMinimized, false))
        FEvents.Shown();
      return DefWindowProcW(FWindow, message, wParam, lParam);
    case WM_DPICHANGED:
      // Moved to a monitor of another density, or the density changed: the layout follows.
      FDpi = HIWORD(wParam);
      FitLayout(reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_CLOSE:
      ShowWindow(FWindow, SW_HIDE);
      FEvents.Closed();
      return 0;
    default: return DefWindowProcW(FWindow, message, wParam, lParam);
  }
}

void TWin32Form::Apply(const TFormProperties& properties, const native::TTitleBoxes& boxes,
                       native::TFormRole role) {
  FProperties = properties;
  FRole = role;
  const TFrameStyle frame = FrameFor(properties.BorderStyle, boxes);
  if (FWindow == nullptr) {
    CreateWindowOf(properties, frame.Style, frame.ExStyle);
  } else {
    SetWindowLongPtrW(FWindow, GWL_STYLE, static_cast<LONG_PTR>(frame.Style));
    SetWindowLongPtrW(FWindow, GWL_EXSTYLE, static_cast<LONG_PTR>(frame.ExStyle));
    SetWindowPos(FWindow, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    SetWindowTextW(FWindow, WideText(properties.Caption).c_str());
  }
  FitLayout();
}

void TWin32Form::SetTabOrder(const std::vector<native::TControl*>& order) {
  // The dialog manager visits tab stops in z-order: the stops go on top, in tab order, and the
  // other controls below them, later ones above earlier ones as the layout stacks them. A style
  // is changed only where it is not yet the wanted one: each change is a request to the system.
  const auto markStop = [](HWND window, bool stop) {
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    if (((style & WS_TABSTOP) != 0) != stop) SetWindowLongPtrW(window, GWL_STYLE, style ^ WS_TABSTOP);
  };
  const auto windowOf = [](const native::TControl* control) {
    return static_cast<const TWin32Control*>(control)->Window();
  };
  std::vector<HWND> wanted;
  for (const native::TControl* stop : order) {
    markStop(windowOf(stop), true);
    wanted.push_back(windowOf(stop));
  }
  for (auto it = FControlWindows.rbegin(); it != FControlWindows.rend(); ++it)
    if (std::find(order.begin(), order.end(), it->second) == order.end()) {
      markStop(it->first, false);
      wanted.push_back(it->first);
    }
  StackChildren(FWindow, wanted);
  FFirstStop = order.empty() ? nullptr : windowOf(order.front());
}

void TWin32Form::Show(bool centred) {
  const HWND window = FWindow;
  if (window == nullptr) {
    // Its window could not be made, which the error box has told: there is nothing to show, and
    // a main form's loop would wait for a close that cannot come.
    FEvents.Closed();
    return;
  }
  if (centred) {
    RECT outer{};
    GetWindowRect(window, &outer);
    const POINT place = CentredOnWorkArea({outer.right - outer.left, outer.bottom - outer.top});
    if (place.x != outer.left || place.y != outer.top)
      SetWindowPos(window, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  SetActiveWindow(window);
  if (const HWND target = FocusTarget(); target != nullptr) SetFocus(target);
  UpdateWindow(window);
}

void TWin32Form::Close() { SendMessageW(FWindow, WM_CLOSE, 0, 0); }

bool TWin32Form::Visible() const { return IsWindowVisible(FWindow) != FALSE; }

}  // namespace ui
