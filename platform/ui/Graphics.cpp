/*
 * Reduces a colour to its low three bytes, asking the realisation only about system colours.
 */
#include "Graphics.h"

#include "native/Realisation.h"

namespace ui {

TColor ColorToRGB(TColor color) {
  if ((color & clSystemColor) != clSystemColor) return color & 0xFFFFFF;
  return native::Realisation().SystemColor(color) & 0xFFFFFF;
}

}  // namespace ui
