#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Mossick/MainForm.h"
#include "runtime/InterfacedObject.h"
#include "ui/Application.h"
#include "ui/testing/UiTesting.h"

namespace mossick {

// The real main window, created as the program creates it and destroyed after each test.
class MossickWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    liveBefore = runtime::TInterfacedObject::LiveInstances();
    ui::TApplication::Instance().CreateForm(Form1);
    Form1->Show();
    ui::testing::ProcessEvents();
  }
  void TearDown() override {
    ui::TApplication::Instance().DestroyForms();
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(runtime::TInterfacedObject::LiveInstances(), liveBefore) << "an object outlived the window";
  }

  std::vector<std::string> Log() const {
    std::vector<std::string> lines;
    ui::TStrings& log = Form1->Memo1->Lines();
    for (std::int32_t i = 0; i < log.Count(); ++i) lines.push_back(log[i]);
    return lines;
  }

  std::int64_t liveBefore = 0;
};

}  // namespace mossick
