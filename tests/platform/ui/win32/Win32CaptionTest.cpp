// A program's first window, shown with the keyboard focus in it, wears the active window's
// caption, as a bare Win32 window does, whatever its controls did with the focus before it was
// shown. One test: the window must be the process's first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ui/Application.h"
#include "ui/testing/Expectations.h"
#include "ui/testing/TextBoxForm.h"
#include "ui/testing/UiTesting.h"
#include "ui/win32/Win32Native.h"

namespace {

// How far apart two colours are, summed over the channels.
int Distance(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
         std::abs(GetBValue(a) - GetBValue(b));
}

// The colour `t` of the way from `from` to `to`, as a gradient caption blends them.
COLORREF Between(COLORREF from, COLORREF to, double t) {
  const auto mix = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
  return RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
             mix(GetBValue(from), GetBValue(to)));
}

std::string Text(COLORREF c) {
  return std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
         std::to_string(GetBValue(c));
}

using Caption = ui::testing::TShownFormTest<ui::testing::TTextBoxForm>;

TEST_F(Caption, IsTheActiveWindowsWhileTheFocusIsInTheWindow) {
  const HWND window = ui::WindowOf(*form);
  ASSERT_EQ(GetActiveWindow(), window);
  EXPECT_TRUE(form->Button1->Focused()) << "the first tab stop has the focus once the window is shown";

  // A point of the caption bar clear of the icon, the text and the close box: three quarters of
  // the way across, half a caption above the client area.
  RECT outer{};
  GetWindowRect(window, &outer);
  POINT client{0, 0};
  ClientToScreen(window, &client);
  const int x = (outer.right - outer.left) * 3 / 4;
  const int y = client.y - outer.top - GetSystemMetrics(SM_CYCAPTION) / 2;
  const HDC dc = GetWindowDC(window);
  const COLORREF seen = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  // A gradient caption blends from the caption's colour at its left to the gradient's at its right.
  const double t = static_cast<double>(x) / (outer.right - outer.left);
  const COLORREF active =
      Between(GetSysColor(COLOR_ACTIVECAPTION), GetSysColor(COLOR_GRADIENTACTIVECAPTION), t);
  const COLORREF inactive =
      Between(GetSysColor(COLOR_INACTIVECAPTION), GetSysColor(COLOR_GRADIENTINACTIVECAPTION), t);
  ASSERT_GT(Distance(active, inactive), 60) << "the desktop's captions must differ to be told apart";
  EXPECT_LT(Distance(seen, active), Distance(seen, inactive))
      << "caption pixel " << Text(seen) << ", active " << Text(active) << ", inactive " << Text(inactive);
}

}  // namespace
