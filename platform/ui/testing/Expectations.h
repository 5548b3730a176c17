#pragma once

// gtest checks shared by the tests of the window library and of the programs.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "UiTesting.h"
#include "runtime/InterfacedObject.h"
#include "ui/Application.h"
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
// size, system menu and close box only, the button-face colour and the 11-pixel font, centred
// frame and all.
inline void ExpectFixedDialog(const TForm& form, const std::string& title, std::int32_t width,
                              std::int32_t height) {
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
  // Equal margins around the frame, up to the pixel an odd difference leaves over.
  EXPECT_NEAR(facts.ScreenWidth - facts.FrameWidth - facts.FrameLeft, facts.FrameLeft, 1);
  EXPECT_NEAR(facts.ScreenHeight - facts.FrameHeight - facts.FrameTop, facts.FrameTop, 1);
}

inline std::vector<std::string> LinesOf(TMemo& memo) {
  std::vector<std::string> lines;
  TStrings& list = memo.Lines();
  for (std::int32_t i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
  return lines;
}

// A test window of class F, shown and with its first events processed before each test, and
// destroyed after it.
template <class F>
class TShownFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TApplication::Instance().CreateForm(form);
    form->Show();
    ProcessEvents();
  }
  void TearDown() override { TApplication::Instance().DestroyForms(); }

  F* form = nullptr;
};

// A program's main window, created as the program creates it (the global `Form` refers to it)
// and destroyed after each test, when no counted object may outlive it.
template <class F, F*& Form>
class TMainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    liveBefore = runtime::TInterfacedObject::LiveInstancesForTesting();
    TApplication::Instance().CreateForm(Form);
    Form->Show();
    ProcessEvents();
  }
  void TearDown() override {
    TApplication::Instance().DestroyForms();
    EXPECT_EQ(Form, nullptr);
    EXPECT_EQ(runtime::TInterfacedObject::LiveInstancesForTesting(), liveBefore)
        << "a counted object outlived the window";
  }
  // For a test of several fresh runs of the program: closes the window, checks as after a
  // test, and opens a new one.
  void ReopenWindow() {
    TearDown();
    SetUp();
  }

  std::int64_t liveBefore = 0;
};

}  // namespace ui::testing
