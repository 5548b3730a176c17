#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Tavrel/MainForm.h"
#include "com/testing/SystemDouble.h"
#include "ui/Application.h"
#include "ui/testing/Expectations.h"
#include "ui/testing/UiTesting.h"

namespace tavrel {

// The real main window, created as the program creates it and destroyed after each test, on a
// fresh double of the system's COM, and every text buffer of the library released by the end.
class TavrelWindow : public ui::testing::TMainWindowTest<TForm1, Form1> {
 protected:
  void TearDown() override {
    System.ClearFaults();
    TMainWindowTest::TearDown();
    EXPECT_EQ(System.BuffersHeld(), 0) << "a text buffer was not released";
  }

  static ui::TMemo& Memo() { return *Form1->Memo1; }
  static void Press() { ui::testing::ClickWithMouse(*Form1->btnGenerate); }
  // What the box shows, line breaks as "\n".
  static std::string Text() { return ui::testing::MemoText(Memo()); }
  static std::vector<std::string> Lines() { return ui::testing::LinesOf(Memo()); }
  static std::string LastLine() { return Memo().Lines()[Memo().Lines().Count() - 1]; }
  static std::int32_t TextLength() { return static_cast<std::int32_t>(Text().size()); }

  com::testing::TSystemDouble System;
};

}  // namespace tavrel
