#pragma once

// Inside the window library's Win32 realisation only: what its native objects hold.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Win32Dpi.h"
#include "ui/Application.h"
#include "ui/Canvas.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "winapi/WinApi.h"

namespace ui {

class TApplication::TNative {
 public:
  explicit TNative(const std::string& title);
  TNative(const TNative&) = delete;
  TNative& operator=(const TNative&) = delete;
  ~TNative();

  // Queues an action for the loop; each posted WM_APP to the message-only window runs one.
  void Post(std::function<void()> action);

  // The program's task-bar button is this window's, captioned with the title: a window of no
  // size, which owns every form, so that no form has a button of its own. Activating it (the
  // button, Alt+Tab) activates the window the user was last in; minimising it hides the forms.
  HWND TaskWindow() const { return FTaskWindow; }
  void ShowTaskButton();
  void HideTaskButton();

 private:
  static LRESULT CALLBACK MessagesProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void CreateTaskWindow(const std::string& title);
  static LRESULT CALLBACK TaskProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleTask(UINT message, WPARAM wParam, LPARAM lParam);
  void RunNextPosted();

  HWND FMessages = nullptr;
  HWND FTaskWindow = nullptr;
  std::deque<std::function<void()>> FPosted;
};

class TForm::TNative {
 public:
  explicit TNative(TForm& owner);
  TNative(const TNative&) = delete;
  TNative& operator=(const TNative&) = delete;
  ~TNative();

  HWND Window() const { return FWindow; }
  HFONT Font() const { return FFont; }
  TForm& Owner() const { return FOwner; }

  // The window's dots per inch, which its layout is scaled to.
  UINT Dpi() const { return FDpi; }
  // A length of the layout in the window's pixels.
  int Scaled(int length) const;
  // A rectangle of the layout in the window's pixels. Its edges are scaled, not its size, so
  // that controls which touch in the layout still touch.
  RECT Scaled(const TBounds& bounds) const;

  // The window's size, font, colour and controls as the layout's properties give them, at the
  // window's density; with `suggested`, at that place (the system's, for a new density).
  void FitLayout(const RECT* suggested = nullptr);
  // The control to focus when the window becomes active: the last one focused, else the first
  // tab stop.
  HWND FocusTarget() const;
  void SetFirstStop(HWND stop) { FFirstStop = stop; }
  void SetFocusTarget(HWND control) { FLastFocus = control; }
  // Control identifiers start above IDOK, IDCANCEL and the other dialog answers, so that a
  // dialog key's WM_COMMAND is never taken for a button's.
  int NextControlId() { return FNextId++; }

 private:
  static LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  // Shown, or back from minimised: the paint boxes paint in full again.
  void TellPaintBoxesShown();
  void SetFont(HFONT font);
  void SetIcons();

  TForm& FOwner;
  HWND FWindow = nullptr;
  UINT FDpi = kLayoutDpi;
  HFONT FFont = nullptr;
  HBRUSH FBackground = nullptr;
  HICON FSmallIcon = nullptr;  // the program's icon, when it has one
  HICON FLargeIcon = nullptr;
  HWND FFirstStop = nullptr;
  HWND FLastFocus = nullptr;
  int FNextId = 100;
  bool FMinimized = false;
};

// A control's window, destroyed with it, and the control's place in the layout's pixels.
class TControl::TNative {
 public:
  explicit TNative(HWND window) : FWindow(window) {}
  TNative(const TNative&) = delete;
  TNative& operator=(const TNative&) = delete;
  virtual ~TNative();
  HWND Window() const { return FWindow; }
  const TBounds& Bounds() const { return FBounds; }

  // Puts the window where `bounds` lie on `form` at its density, in its font.
  void Place(const TForm::TNative& form, const TBounds& bounds);

 private:
  HWND FWindow;
  TBounds FBounds;
};

// A memory DC holding a 32-bit top-down DIB section of the canvas's size, and the pens and
// brushes drawn with lately, kept by colour.
class TCanvas::TNative {
 public:
  TNative();
  TNative(const TNative&) = delete;
  TNative& operator=(const TNative&) = delete;
  ~TNative();

  void SetSize(std::int32_t width, std::int32_t height);
  HDC Dc() const { return FDc; }
  std::int32_t Width() const { return FWidth; }
  std::int32_t Height() const { return FHeight; }
  // 0x00RRGGBB words, top row first; nil for an empty image.
  const std::uint32_t* Bits() const { return FBits; }
  std::uint32_t* Bits() { return FBits; }

  void SelectPen(COLORREF color);
  void SelectBrush(COLORREF color);
  HBRUSH Brush(COLORREF color);

 private:
  template <class Handle>
  using TCache = std::vector<std::pair<COLORREF, Handle>>;

  HDC FDc = nullptr;
  HBITMAP FBitmap = nullptr;
  HGDIOBJ FFirstBitmap = nullptr;
  HGDIOBJ FFirstPen = nullptr;
  HGDIOBJ FFirstBrush = nullptr;
  std::uint32_t* FBits = nullptr;
  std::int32_t FWidth = 0;
  std::int32_t FHeight = 0;
  TCache<HPEN> FPens;
  TCache<HBRUSH> FBrushes;
};

inline HWND WindowOf(const TForm& form) { return form.Native().Window(); }
inline HWND WindowOf(const TControl& control) { return control.Native().Window(); }

// The form a top-level window of ours belongs to; nil for any other window.
TForm* FormOfWindow(HWND window);
// The control a child window of ours belongs to; nil for any other window.
TControl* ControlOfWindow(HWND window);
// A child window of the form, of a system class or one of ours, for a control to own.
HWND NewChildWindow(const TForm& parent, const wchar_t* type, const std::wstring& text, DWORD style,
                    DWORD exStyle = 0);
// Makes the window answer for `control` (ControlOfWindow).
void BindControlWindow(HWND window, TControl& control);

// The accelerator of a caption (CaptionAccelerator) in upper case; 0 for none and for one past ASCII.
char AcceleratorIn(const std::string& caption);

// One message of the event loop, taken by the loop and by the test support alike: the dialog
// keys of our forms (Tab, Enter and Space on buttons, Alt with a letter) are handled here,
// everything else is translated and dispatched.
void HandleLoopMessage(MSG& message);

// The desktop's value of a system colour, from GetSysColor.
TColor SystemColorFromDesktop(TColor systemColor);
inline COLORREF ToColorRef(TColor color) { return static_cast<COLORREF>(ColorToRGB(color)); }

// Runs a callback's body; an exception goes to the application's error box and never crosses
// into Windows.
template <class F>
LRESULT Guarded(F&& body, LRESULT onFailure = 0) noexcept {
  try {
    return body();
  } catch (...) {
    TApplication::Instance().HandleException();
    return onFailure;
  }
}

}  // namespace ui
