/*
 * Makes a memo's native control and ties its line list to that control's text.
 */
#include "Memo.h"

#include "Form.h"
#include "native/Realisation.h"

namespace ui {

// The order matters: CreateMemoText needs the native control, and FLines refers to *FText.
TMemo::TMemo(TForm& parent, std::string name, const TBounds& bounds)
    : TControl(
          parent, std::move(name),
          [&](native::TControlEvents& events) {
            return native::Realisation().CreateMemo(parent.Native(), events, bounds);
          },
          bounds),
      FText(native::Realisation().CreateMemoText(Native())),
      FLines(*FText) {}

TMemo::~TMemo() = default;

}  // namespace ui
