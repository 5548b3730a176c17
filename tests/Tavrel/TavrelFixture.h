#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Tavrel/MainForm.h"
#include "com/Faults.h"
#include "com/TaskMemory.h"
#include "ui/Application.h"
#include "ui/testing/Expectations.h"
#include "ui/testing/UiTesting.h"

namespace tavrel {

// The real main window, created as the program creates it and destroyed after each test, with
// no fault injected and every text buffer of the library released by the end.
class TavrelWindow : public ui::testing::TMainWindowTest<TForm1, Form1> {
 protected:
  void SetUp() override {
    com::ClearFaults();
    buffersBefore = BuffersHeld();
    TMainWindowTest::SetUp();
  }
  void TearDown() override {
    com::ClearFaults();
    TMainWindowTest::TearDown();
    EXPECT_EQ(BuffersHeld(), buffersBefore) << "a text buffer was not released";
  }

  static std::int64_t BuffersHeld() { return com::TaskMemAllocated() - com::TaskMemReleased(); }

  static ui::TMemo& Memo() { return *Form1->Memo1; }
  static void Press() { ui::testing::ClickWithMouse(*Form1->btnGenerate); }
  // What the box shows, line breaks as "\n".
  static std::string Text() { return ui::testing::MemoText(Memo()); }
  static std::vector<std::string> Lines() { return ui::testing::LinesOf(Memo()); }
  static std::string LastLine() { return Memo().Lines()[Memo().Lines().Count() - 1]; }
  static std::int32_t TextLength() { return static_cast<std::int32_t>(Text().size()); }

  std::int64_t buffersBefore = 0;
};

}  // namespace tavrel
