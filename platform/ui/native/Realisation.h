#pragma once

#include <memory>
#include <string>

#include "NativeApplication.h"
#include "NativeCanvas.h"
#include "NativeControl.h"
#include "NativeEvents.h"
#include "NativeForm.h"
#include "NativeText.h"

namespace ui::native {

// What a realisation of the window library provides, made through this one factory. The native
// objects it makes tell the window library's own object what happens to them through the events
// they are made with (NativeEvents.h), and through nothing else; that object is still being
// constructed when its native object is made, so no event comes from within Create*.
class TRealisation {
 public:
  virtual ~TRealisation() = default;

  // The running program's own file, whatever name it was started by.
  virtual std::string ProgramFile(int argc, char** argv) const = 0;
  // Starts the toolkit. Where it cannot start (no display), says so on the error stream, with the
  // title, and ends the program with code 1.
  virtual std::unique_ptr<TApplication> StartApplication(int& argc, char** argv, const std::string& title,
                                                         TApplicationEvents& events) const = 0;

  // A form of the started application.
  virtual std::unique_ptr<TForm> CreateForm(TApplication& application, TFormEvents& events) const = 0;
  // The controls. `bounds` are those the control's Place is given next: a toolkit that makes a
  // window at a place may make it there, and spare the move.
  // A push button showing the caption, "&" marking its accelerator.
  virtual std::unique_ptr<TControl> CreateButton(TForm& parent, TControlEvents& events,
                                                 const std::string& caption, const TBounds& bounds) const = 0;
  virtual std::unique_ptr<TControl> CreateBevel(TForm& parent, TControlEvents& events,
                                                const TBounds& bounds) const = 0;
  virtual std::unique_ptr<TControl> CreateMemo(TForm& parent, TControlEvents& events,
                                               const TBounds& bounds) const = 0;
  // The text of a control that CreateMemo made.
  virtual std::unique_ptr<TText> CreateMemoText(TControl& memo) const = 0;
  virtual std::unique_ptr<TControl> CreatePaintBox(TForm& parent, TControlEvents& events,
                                                   const TBounds& bounds) const = 0;
  // Also without an application.
  virtual std::unique_ptr<TCanvas> CreateCanvas() const = 0;

  // The desktop's red-green-blue value of a system colour (clBtnFace, ...); without an
  // application, the realisation's default scheme.
  virtual TColor SystemColor(TColor systemColor) const = 0;
  // The system's lower case of one character by the simple mapping, one character for one; the
  // character itself where it has none.
  virtual char32_t LowerCaseOf(char32_t character) const = 0;
};

// The realisation this build was configured with (COUNTED_UI_REALISATION).
const TRealisation& Realisation() noexcept;

}  // namespace ui::native
