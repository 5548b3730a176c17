// A form on screens of other densities: its layout scaled by the window's dpi, the programs' view
// of it (BoundsRect, the canvas) in the layout's own pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/testing/Expectations.h"
#include "ui/testing/UiTesting.h"
#include "ui/win32/Win32Native.h"

namespace {

class TDenseForm : public ui::TForm {
 public:
  ui::TButton* btnGo = nullptr;
  ui::TMemo* Memo1 = nullptr;
  ui::TBevel* Bevel1 = nullptr;
  ui::TPaintBox* PaintBox1 = nullptr;

  void btnGoClick(runtime::TObject*) {}
  // A pattern whose every pixel differs from its neighbours: any blending or shift shows.
  void PaintBox1Paint(runtime::TObject*) {
    ui::TCanvas& c = PaintBox1->Canvas();
    for (std::int32_t y = 0; y < c.Height(); ++y) {
      for (std::int32_t x = 0; x < c.Width(); ++x) {
        c.Brush.Color = (x + y) % 2 == 0 ? ui::clBlue : (x % 3 == 0 ? ui::clRed : ui::clLime);
        c.FillRect(x, y, x + 1, y + 1);
      }
    }
  }

  static const ui::TFormLayout<TDenseForm> Layout;
};

// clang-format off: a table, one control a row
const ui::TFormLayout<TDenseForm> TDenseForm::Layout{
    .Controls = {
        ui::Button(&TDenseForm::btnGo, "btnGo", {8, 8, 97, 25}, "&Go", 0, &TDenseForm::btnGoClick),
        ui::Memo(&TDenseForm::Memo1, "Memo1", {120, 8, 233, 193}, 1, "Log"),
        ui::Bevel(&TDenseForm::Bevel1, "Bevel1", {8, 40, 41, 41}),
        ui::PaintBox(&TDenseForm::PaintBox1, "PaintBox1", {13, 45, 31, 31}, &TDenseForm::PaintBox1Paint),
    },
    .Properties = {.Caption = "Dense", .ClientWidth = 365, .ClientHeight = 209},
};
// clang-format on

const std::vector<ui::TBounds> kLayoutBounds = {
    {8, 8, 97, 25}, {120, 8, 233, 193}, {8, 40, 41, 41}, {13, 45, 31, 31}};

// Where the control's window lies in the form's client area, in the screen's pixels.
ui::TBounds DeviceBounds(const ui::TControl& control) {
  const HWND window = ui::WindowOf(control);
  RECT r{};
  GetWindowRect(window, &r);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

UINT ScreenDpi() {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return static_cast<UINT>(dpi);
}

// What the system sends when the window comes to a monitor of another density.
void ChangeDpi(const ui::TForm& form, UINT dpi) {
  const HWND window = ui::WindowOf(form);
  RECT suggested{};
  GetWindowRect(window, &suggested);
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  ui::testing::ProcessEvents();
}

class Densities : public ui::testing::TShownFormTest<TDenseForm> {
 protected:
  // Checks every control, the client area and the font against the layout scaled to `dpi`.
  void ExpectScaledTo(UINT dpi, const std::string& when) {
    SCOPED_TRACE(when);
    const auto scaled = [dpi](int v) { return MulDiv(v, static_cast<int>(dpi), 96); };
    const ui::testing::TWindowFacts facts = ui::testing::FactsOf(*form);
    EXPECT_EQ(facts.ClientWidth, scaled(365));
    EXPECT_EQ(facts.ClientHeight, scaled(209));
    // The font's characters as high as the layout's 11 pixels, scaled: not a bitmap font's
    // nearest size.
    EXPECT_EQ(facts.FontPixelSize, -scaled(-11));
    ASSERT_EQ(form->Controls().size(), kLayoutBounds.size());
    for (std::size_t i = 0; i < kLayoutBounds.size(); ++i) {
      const ui::TControl& control = *form->Controls()[i];
      const ui::TBounds& b = kLayoutBounds[i];
      EXPECT_EQ(control.BoundsRect(), b) << control.Name() << ": the program sees the layout's pixels";
      const ui::TBounds want{scaled(b.Left), scaled(b.Top), scaled(b.Left + b.Width) - scaled(b.Left),
                             scaled(b.Top + b.Height) - scaled(b.Top)};
      EXPECT_EQ(DeviceBounds(control), want) << control.Name();
      // The system's controls write; ours only draw.
      if (dynamic_cast<const ui::TButton*>(&control) == nullptr &&
          dynamic_cast<const ui::TMemo*>(&control) == nullptr)
        continue;
      const auto font = reinterpret_cast<HFONT>(SendMessageW(ui::WindowOf(control), WM_GETFONT, 0, 0));
      EXPECT_EQ(font, ui::NativeOf(*form).Font()) << control.Name() << " writes in the form's font";
    }
  }
};

TEST_F(Densities, AFormOpensAtTheScreensDensity) {
  // Under a prefix made denser (wine-window-run's COUNTED_WINE_DPI) the screen must say so, or the
  // run would only test 96 dpi again.
  if (const char* asked = std::getenv("COUNTED_WINE_DPI")) {
    ASSERT_EQ(ScreenDpi(), std::stoul(asked));
  }
  EXPECT_EQ(ui::NativeOf(*form).Dpi(), ScreenDpi());
  ExpectScaledTo(ScreenDpi(), "as opened");
}

TEST_F(Densities, TheLayoutFollowsEachChangeOfDensityAndComesBack) {
  for (const UINT dpi : {144u, 192u, 120u, ScreenDpi()}) {
    ChangeDpi(*form, dpi);
    ExpectScaledTo(dpi, "at " + std::to_string(dpi) + " dpi");
  }
}

TEST_F(Densities, TheCanvasKeepsTheLayoutsPixelsAndEachShowsAsASharpBlock) {
  ChangeDpi(*form, 192);
  const ui::testing::TPixels shown = ui::testing::Grab(*form->PaintBox1);
  const ui::TCanvas& canvas = form->PaintBox1->Canvas();
  ASSERT_EQ(canvas.Width(), 31);
  ASSERT_EQ(canvas.Height(), 31);
  ASSERT_EQ(shown.Width, 62);
  ASSERT_EQ(shown.Height, 62);
  int wrong = 0;
  for (std::int32_t y = 0; y < shown.Height; ++y)
    for (std::int32_t x = 0; x < shown.Width; ++x)
      if (shown.At(x, y) != canvas.Pixel(x / 2, y / 2)) ++wrong;
  EXPECT_EQ(wrong, 0) << "screen pixels that are not their canvas pixel's colour";

  // At one and a half no block can be even, but no pixel is a blend of two.
  ChangeDpi(*form, 144);
  const ui::testing::TPixels uneven = ui::testing::Grab(*form->PaintBox1);
  ASSERT_EQ(uneven.Width, MulDiv(13 + 31, 144, 96) - MulDiv(13, 144, 96));
  std::set<ui::TColor> colours(uneven.Rgb.begin(), uneven.Rgb.end());
  EXPECT_EQ(colours, (std::set<ui::TColor>{0xFF0000, 0x0000FF, 0x00FF00}));
}

TEST_F(Densities, TheBevelsFrameIsAsThickAsALayoutPixel) {
  ChangeDpi(*form, 192);
  const ui::testing::TPixels shown = ui::testing::Grab(*form->Bevel1);
  ASSERT_EQ(shown.Width, 82);
  const ui::TColor shadow = ui::ColorToRGB(ui::clBtnShadow);
  const ui::TColor highlight = ui::ColorToRGB(ui::clBtnHighlight);
  const ui::TColor face = ui::ColorToRGB(ui::clBtnFace);
  const std::int32_t middle = shown.Width / 2;
  // Down the middle column: two rows of shadow, the face inside, two rows of highlight.
  EXPECT_EQ(shown.At(middle, 0), shadow);
  EXPECT_EQ(shown.At(middle, 1), shadow);
  EXPECT_EQ(shown.At(middle, 2), face);
  EXPECT_EQ(shown.At(middle, shown.Height - 3), face);
  EXPECT_EQ(shown.At(middle, shown.Height - 2), highlight);
  EXPECT_EQ(shown.At(middle, shown.Height - 1), highlight);
}

}  // namespace
