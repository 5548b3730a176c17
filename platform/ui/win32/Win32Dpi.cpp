/*
 * Finds user32's per-density functions at run time and uses the older calls where they are absent.
 * Each lookup sits in a function's static, so it is made once, at that function's first call.
 */
#include "Win32Dpi.h"

namespace ui {

namespace {

// A function of user32 by name, nil where the system has none.
template <class F>
F FromUser32(const char* name) {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  const FARPROC found = user32 != nullptr ? GetProcAddress(user32, name) : nullptr;
  // Through a function type without parameters, which the compiler lets any function type become.
  return reinterpret_cast<F>(reinterpret_cast<void (*)()>(found));
}

using TGetDpiForWindow = UINT(WINAPI*)(HWND);
using TAdjustWindowRectExForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using TGetSystemMetricsForDpi = int(WINAPI*)(int, UINT);

}  // namespace

UINT DpiOfWindow(HWND window) {
  static const auto getDpiForWindow = FromUser32<TGetDpiForWindow>("GetDpiForWindow");
  if (getDpiForWindow != nullptr) {
    if (const UINT dpi = getDpiForWindow(window); dpi != 0) return dpi;
  }
  // Reached also for a null window, as a form passes before its own exists: GetDC then gives the
  // whole screen's context.
  const HDC dc = GetDC(window);
  const int dpi = dc != nullptr ? GetDeviceCaps(dc, LOGPIXELSX) : 0;
  if (dc != nullptr) ReleaseDC(window, dc);
  return dpi > 0 ? static_cast<UINT>(dpi) : kLayoutDpi;
}

SIZE FrameSizeFor(int width, int height, DWORD style, DWORD exStyle, UINT dpi) {
  static const auto adjustForDpi = FromUser32<TAdjustWindowRectExForDpi>("AdjustWindowRectExForDpi");
  RECT outer{0, 0, width, height};
  if (adjustForDpi != nullptr)
    adjustForDpi(&outer, style, FALSE, exStyle, dpi);
  else
    AdjustWindowRectEx(&outer, style, FALSE, exStyle);
  // The frame pushes left and top below zero, so the size is the difference, not right and bottom
  // alone.
  return {outer.right - outer.left, outer.bottom - outer.top};
}

int SystemMetricFor(int index, UINT dpi) {
  static const auto metricsForDpi = FromUser32<TGetSystemMetricsForDpi>("GetSystemMetricsForDpi");
  return metricsForDpi != nullptr ? metricsForDpi(index, dpi) : GetSystemMetrics(index);
}

int ScaleToDpi(int value, UINT dpi, UINT layoutDpi) {
  // MulDiv multiplies in 64 bits and rounds halves away from zero: 5 at 144 over 96 is 7.5, giving
  // 8, and -11 gives -17. A layout density of zero would make it return -1.
  return MulDiv(value, static_cast<int>(dpi), static_cast<int>(layoutDpi != 0 ? layoutDpi : kLayoutDpi));
}

}  // namespace ui
