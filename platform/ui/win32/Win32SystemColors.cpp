#include "Win32Native.h"

namespace ui {

TColor TWin32Realisation::SystemColor(TColor systemColor) const {
  int index = -1;
  switch (systemColor) {
    case clWindow: index = COLOR_WINDOW; break;
    case clWindowText: index = COLOR_WINDOWTEXT; break;
    case clBtnFace: index = COLOR_BTNFACE; break;
    case clBtnShadow: index = COLOR_BTNSHADOW; break;
    case clBtnHighlight: index = COLOR_BTNHIGHLIGHT; break;
    default: return clBlack;
  }
  // COLORREF and TColor agree: red in the low byte.
  return static_cast<TColor>(GetSysColor(index));
}

}  // namespace ui
