#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Mossick/MainForm.h"
#include "runtime/InterfacedObject.h"
#include "ui/Application.h"
#include "ui/testing/Expectations.h"
#include "ui/testing/UiTesting.h"

namespace mossick {

// The real main window, created as the program creates it and destroyed after each test.
class MossickWindow : public ui::testing::TMainWindowTest<TForm1, Form1> {
 protected:
  static std::vector<std::string> Log() { return ui::testing::LinesOf(*Form1->Memo1); }
};

}  // namespace mossick
