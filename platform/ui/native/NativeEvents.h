#pragma once

#include <array>
#include <cstdint>

#include "ui/Bevel.h"

namespace ui::native {

class TCanvas;
class TForm;

// The one way back from a realisation into the window library: what a native object may tell
// the library's own object, or ask it. The library makes one of these for each object and hands
// it to the factory's StartApplication or Create*; it outlives the native object made with it.
// A realisation calls nothing of the library beyond this and the contract's other headers.

// What the application's toolkit tells the library.
class TApplicationEvents {
 public:
  virtual ~TApplicationEvents() = default;

  // The main form's window; nil while there is none.
  virtual TForm* MainForm() const = 0;
  // Shows the exception being handled in the error box and lets the program go on; call it from
  // a catch block, so that no exception crosses the toolkit's event loop.
  virtual void ShowException() noexcept = 0;
};

// What a form's window tells the library.
class TFormEvents {
 public:
  virtual ~TFormEvents() = default;

  // The window closed (the user's close box, Close, or a window that could not be made) and is
  // hidden now; the main form's close ends the event loop.
  virtual void Closed() = 0;
  // The window was shown, or came back from minimised: its paint boxes paint in full again.
  virtual void Shown() noexcept = 0;
};

// What a control tells the library; each kind of control raises the events of its kind.
class TControlEvents {
 public:
  virtual ~TControlEvents() = default;

  // A button: pressed by the user, once per press (a click, Enter or Space on it, its accelerator).
  virtual void Pressed() = 0;
  // A paint box: paints it into its canvas, which the realisation then shows 1:1 in the box.
  virtual const TCanvas& Paint() noexcept = 0;
  // A paint box: its window was shown, changed size or density.
  virtual void WindowChanged() noexcept = 0;
  // A bevel: the edges of its frame at that size.
  virtual std::array<TBevelEdge, 4> BevelEdges(std::int32_t width, std::int32_t height) const = 0;
};

}  // namespace ui::native
