#pragma once

// gtest checks shared by the tests of the window library and of the programs.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "UiTesting.h"
#include "ui/Canvas.h"
#include "ui/Form.h"
#include "ui/Graphics.h"

namespace ui::testing {

inline std::string HexColor(TColor c) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(c));
  return text;
}

// Compares every pixel of the canvas with expected(x, y), a colour that may be a system
// colour, and lists the first mismatches.
inline ::testing::AssertionResult ImageIs(const TCanvas& canvas,
                                          const std::function<TColor(std::int32_t, std::int32_t)>& expected) {
  int wrong = 0;
  std::string report;
  for (std::int32_t y = 0; y < canvas.Height(); ++y) {
    for (std::int32_t x = 0; x < canvas.Width(); ++x) {
      const TColor want = ColorToRGB(expected(x, y));
      const TColor got = canvas.Pixel(x, y);
      if (got == want) continue;
      if (++wrong <= 8)
        report += " (" + std::to_string(x) + "," + std::to_string(y) + ") is " + HexColor(got) + " not " +
                  HexColor(want) + ";";
    }
  }
  if (wrong == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << wrong << " pixels differ:" << report;
}

// The window is the fixed-size dialog the programs' layouts describe: its caption and client
// size, system menu and close box only, the button-face colour and the 11-pixel font, centred.
inline void ExpectFixedDialog(const TForm& form, const std::string& title, std::int32_t width, std::int32_t height) {
  const TWindowFacts facts = FactsOf(form);
  EXPECT_EQ(facts.Title, title);
  EXPECT_EQ(facts.ClientWidth, width);
  EXPECT_EQ(facts.ClientHeight, height);
  EXPECT_TRUE(facts.FixedSize);
  EXPECT_TRUE(facts.SystemMenu);
  EXPECT_TRUE(facts.CloseButton);
  EXPECT_FALSE(facts.MinimizeButton);
  EXPECT_FALSE(facts.MaximizeButton);
  EXPECT_FALSE(facts.ContextHelpButton);
  EXPECT_EQ(facts.FontPixelSize, 11);
  EXPECT_EQ(facts.Color, ColorToRGB(clBtnFace));
  EXPECT_NEAR(facts.Left + facts.ClientWidth / 2, facts.ScreenWidth / 2, 1);
  EXPECT_NEAR(facts.Top + facts.ClientHeight / 2, facts.ScreenHeight / 2, 1);
}

}  // namespace ui::testing
