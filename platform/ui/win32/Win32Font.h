#pragma once

// Inside the window library's Win32 realisation only: the layout's font as a GDI font.

#include "ui/Graphics.h"
#include "winapi/WinApi.h"

namespace ui {

// `font` at `height` (negative: the characters' height in pixels, as TFont::Height). A bitmap
// font that has no face of that height gives way to an outline font of the same design, so that
// text on a denser screen is drawn larger, not left at the nearest size the bitmaps have.
HFONT FontOfHeight(const TFont& font, int height);

}  // namespace ui
