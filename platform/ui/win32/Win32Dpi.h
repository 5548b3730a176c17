#pragma once

// Inside the window library's Win32 realisation only: a window's density and what follows from
// it. The functions of Windows 10 are looked up when first needed, so that the programs still
// start on older systems, which have one density for the whole screen.

#include "winapi/WinApi.h"

namespace ui {

// The density a layout is made for when it names none.
inline constexpr UINT kLayoutDpi = 96;

// The window's dots per inch: its monitor's where the system knows it, else the screen's.
UINT DpiOfWindow(HWND window);

// The whole window's size for a client area of `width` by `height` at `dpi`, with the frame
// of that density.
SIZE FrameSizeFor(int width, int height, DWORD style, DWORD exStyle, UINT dpi);

// A system metric at `dpi`; the screen's own where the system has no per-density metrics.
int SystemMetricFor(int index, UINT dpi);

// A layout's measure in the pixels of a window: `value` * `dpi` / `layoutDpi`, rounded to the
// nearest pixel.
int ScaleToDpi(int value, UINT dpi, UINT layoutDpi);

}  // namespace ui
