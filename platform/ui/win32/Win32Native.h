#pragma once

// Inside the window library's Win32 realisation only: its native objects and what they hold.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Win32Dpi.h"
#include "ui/Application.h"
#include "ui/Canvas.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/native/Realisation.h"
#include "winapi/WinApi.h"

namespace ui {

class TWin32Realisation final : public native::TRealisation {
 public:
  std::string ProgramFile(int argc, char** argv) const override;
  std::unique_ptr<native::TApplication> StartApplication(int& argc, char** argv, const std::string& title,
                                                         native::TApplicationEvents& events) const override;
  std::unique_ptr<native::TForm> CreateForm(native::TApplication& application,
                                            native::TFormEvents& events) const override;
  std::unique_ptr<native::TControl> CreateButton(native::TForm& parent, native::TControlEvents& events,
                                                 const std::string& caption,
                                                 const TBounds& bounds) const override;
  std::unique_ptr<native::TControl> CreateBevel(native::TForm& parent, native::TControlEvents& events,
                                                const TBounds& bounds) const override;
  std::unique_ptr<native::TControl> CreateMemo(native::TForm& parent, native::TControlEvents& events,
                                               const TBounds& bounds) const override;
  std::unique_ptr<native::TText> CreateMemoText(native::TControl& memo) const override;
  std::unique_ptr<native::TControl> CreatePaintBox(native::TForm& parent, native::TControlEvents& events,
                                                   const TBounds& bounds) const override;
  std::unique_ptr<native::TCanvas> CreateCanvas() const override;
  TColor SystemColor(TColor systemColor) const override;
  char32_t LowerCaseOf(char32_t character) const override;
};

class TWin32Application final : public native::TApplication {
 public:
  TWin32Application(const std::string& title, native::TApplicationEvents& events);
  TWin32Application(const TWin32Application&) = delete;
  TWin32Application& operator=(const TWin32Application&) = delete;
  ~TWin32Application() override;

  void RunLoop() override;
  void EndLoop() override;
  void ShowErrorBox(const std::string& title, const std::string& text, const native::TForm* owner) override;
  // Queues an action for the loop; each kRunPosted posted to the task window runs one.
  void Post(std::function<void()> action) override;

  // The program's task-bar button is this window's, captioned with the title: a window of no
  // size, which owns every form, so that no form has a button of its own. Activating it (the
  // button, Alt+Tab) activates the window the user was last in; minimising it hides the forms.
  HWND TaskWindow() const { return FTaskWindow; }
  native::TApplicationEvents& Events() const { return FEvents; }
  void ShowTaskButton();
  void HideTaskButton();
  // Under Wine each form is a window of its own and carries its own button, captioned with its
  // caption, and the task window stays hidden (Win32TaskButton.cpp says why). Whether that is so
  // is taken at each form's making.
  static bool FormsCarryOwnButtons();
  // Nil: as the system gives it; else as told, for the forms made after.
  static void SetFormsCarryOwnButtonsForTesting(std::optional<bool> own);

 private:
  // The task window's own messages: a posted action to run; the focus to pass on to a form.
  static constexpr UINT kRunPosted = WM_APP + 1;
  static constexpr UINT kPassFocusOn = WM_APP + 2;

  void CreateTaskWindow(const std::string& title);
  static LRESULT CALLBACK TaskProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleTask(UINT message, WPARAM wParam, LPARAM lParam);
  void RunNextPosted();

  native::TApplicationEvents& FEvents;
  HWND FTaskWindow = nullptr;
  std::deque<std::function<void()>> FPosted;
};

class TWin32Control;

class TWin32Form final : public native::TForm {
 public:
  TWin32Form(TWin32Application& application, native::TFormEvents& events);
  TWin32Form(const TWin32Form&) = delete;
  TWin32Form& operator=(const TWin32Form&) = delete;
  ~TWin32Form() override;

  void Apply(const TFormProperties& properties, const native::TTitleBoxes& boxes,
             native::TFormRole role) override;
  void SetTabOrder(const std::vector<native::TControl*>& order) override;
  void Show(bool centred) override;
  void Close() override;
  bool Visible() const override;

  // Nil until the first Apply.
  HWND Window() const { return FWindow; }
  HFONT Font() const { return FFont; }
  TWin32Application& Application() const { return FApplication; }
  native::TFormEvents& Events() const { return FEvents; }
  // As the last Apply gave them.
  const TFormProperties& Properties() const { return FProperties; }
  native::TFormRole Role() const { return FRole; }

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
  void SetFocusTarget(HWND control) { FLastFocus = control; }
  // The controls on the window with their windows, in the order they were made: what
  // ControlOfWindow answers.
  void AddControlWindow(HWND window, TWin32Control& control) {
    FControlWindows.emplace_back(window, &control);
  }
  void RemoveControlWindow(HWND window);
  TWin32Control* ControlOf(HWND window) const;
  const std::vector<std::pair<HWND, TWin32Control*>>& ControlWindows() const { return FControlWindows; }
  // Control identifiers start above IDOK, IDCANCEL and the other dialog answers, so that a
  // dialog key's WM_COMMAND is never taken for a button's.
  int NextControlId() { return FNextId++; }

 private:
  void CreateWindowOf(const TFormProperties& properties, DWORD style, DWORD exStyle);
  static LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void SetFont(HFONT font);
  void SetIcons();

  TWin32Application& FApplication;
  native::TFormEvents& FEvents;
  TFormProperties FProperties;
  native::TFormRole FRole = native::TFormRole::Window;
  HWND FWindow = nullptr;
  UINT FDpi = kLayoutDpi;
  HFONT FFont = nullptr;
  HBRUSH FBackground = nullptr;
  HICON FSmallIcon = nullptr;  // the program's icon, when it has one
  HICON FLargeIcon = nullptr;
  HWND FFirstStop = nullptr;
  HWND FLastFocus = nullptr;
  int FNextId = 100;
  std::vector<std::pair<HWND, TWin32Control*>> FControlWindows;
  bool FMinimized = false;
};

// The kinds of control, as the dialog keys and assistive tools tell them apart.
enum class TWin32ControlKind { Button, Bevel, Memo, PaintBox };

// A control's window, destroyed with it, and the control's place in the layout's pixels.
class TWin32Control final : public native::TControl {
 public:
  // Makes the window answer as this control (ControlOfWindow) on `form`, until destroyed with it;
  // NewChildWindow made it at `bounds`. A button's caption is given.
  TWin32Control(HWND window, TWin32Form& form, native::TControlEvents& events, TWin32ControlKind kind,
                const TBounds& bounds, std::string caption = {});
  TWin32Control(const TWin32Control&) = delete;
  TWin32Control& operator=(const TWin32Control&) = delete;
  ~TWin32Control() override;
  HWND Window() const { return FWindow; }
  TWin32Form& Form() const { return FForm; }
  native::TControlEvents& Events() const { return FEvents; }
  TWin32ControlKind Kind() const { return FKind; }
  const std::string& Caption() const { return FCaption; }
  const std::string& AccessibleName() const { return FAccessibleName; }

  void SetName(const std::string&) override {}
  // Puts the window where `bounds` lie on the form at its density, in its font.
  void Place(const TBounds& bounds) override;
  TBounds Bounds() const override { return FBounds; }
  bool Focused() const override;
  bool FocusOfWindow() const override { return Focused(); }
  void SetFocus() override;
  void Invalidate() override;
  void AccessibleNameChanged(const std::string& name) override;

 private:
  HWND FWindow;
  TWin32Form& FForm;
  native::TControlEvents& FEvents;
  TWin32ControlKind FKind;
  std::string FCaption;
  std::string FAccessibleName;
  TBounds FBounds;
  // Where the window was last put, and in what font: an unchanged place or font is left alone.
  RECT FPlaced{};
  HFONT FFont = nullptr;
};

// A memory DC holding a 32-bit top-down DIB section of the canvas's size, and the pens and
// brushes drawn with lately, kept by colour.
class TWin32Canvas final : public native::TCanvas {
 public:
  TWin32Canvas();
  TWin32Canvas(const TWin32Canvas&) = delete;
  TWin32Canvas& operator=(const TWin32Canvas&) = delete;
  ~TWin32Canvas() override;

  void SetSize(std::int32_t width, std::int32_t height) override;
  std::int32_t Width() const override { return FWidth; }
  std::int32_t Height() const override { return FHeight; }
  TColor Pixel(std::int32_t x, std::int32_t y) const override;
  void Line(TPoint from, TPoint to, TColor pen) override;
  void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, TColor pen,
                 TColor brush) override;
  void Fill(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
            TColor color) override;

  HDC Dc() const { return FDc; }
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

inline TWin32Application& NativeOf(const TApplication& application) {
  return static_cast<TWin32Application&>(application.Native());
}
inline TWin32Form& NativeOf(const TForm& form) { return static_cast<TWin32Form&>(form.Native()); }
inline TWin32Control& NativeOf(const TControl& control) {
  return static_cast<TWin32Control&>(control.Native());
}
inline TWin32Canvas& NativeOf(const TCanvas& canvas) { return static_cast<TWin32Canvas&>(canvas.Native()); }

inline HWND WindowOf(const TForm& form) { return NativeOf(form).Window(); }
inline HWND WindowOf(const TControl& control) { return NativeOf(control).Window(); }
inline const TWin32Canvas& NativeOf(const native::TCanvas& canvas) {
  return static_cast<const TWin32Canvas&>(canvas);
}

// The form of a top-level window of ours; nil for any other window.
TWin32Form* FormOfWindow(HWND window);
// The control of a child window of ours; nil for any other window.
TWin32Control* ControlOfWindow(HWND window);
// A child window of the form at `bounds` of its layout, of a system class or one of ours, for a
// control to own, with the form's next control id.
HWND NewChildWindow(TWin32Form& parent, const wchar_t* type, const std::wstring& text, DWORD style,
                    const TBounds& bounds, DWORD exStyle = 0);

// The accelerator of a caption (CaptionAccelerator) in upper case; 0 for none and for one past ASCII.
char AcceleratorIn(const std::string& caption);

// One message of the event loop, taken by the loop and by the test support alike: the dialog
// keys of our forms (Tab, Enter and Space on buttons, Alt with a letter) are handled here,
// everything else is translated and dispatched.
void HandleLoopMessage(MSG& message);

inline COLORREF ToColorRef(TColor color) { return static_cast<COLORREF>(ColorToRGB(color)); }

// Runs a callback's body; an exception goes to the application's error box and never crosses
// into Windows.
template <class F>
LRESULT Guarded(native::TApplicationEvents& application, F&& body, LRESULT onFailure = 0) noexcept {
  try {
    return body();
  } catch (...) {
    application.ShowException();
    return onFailure;
  }
}

// The same for a callback of one of our forms' windows or their controls'.
void ShowExceptionOf(HWND window) noexcept;
template <class F>
LRESULT Guarded(HWND window, F&& body, LRESULT onFailure = 0) noexcept {
  try {
    return body();
  } catch (...) {
    ShowExceptionOf(window);
    return onFailure;
  }
}

}  // namespace ui
