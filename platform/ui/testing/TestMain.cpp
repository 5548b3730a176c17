// The main of every test program that opens windows: offscreen, with one application object.
#include <gtest/gtest.h>

#include "UiTesting.h"
#include "ui/Application.h"

int main(int argc, char** argv) {
  ui::testing::PrepareTestPlatform();
  testing::InitGoogleTest(&argc, argv);
  ui::TApplication application(argc, argv);
  ui::testing::AnswerUnexpectedErrorBoxes(
      [](const ui::testing::TErrorBox& box) { ADD_FAILURE() << "unexpected error box: " << box.Text; });
  return RUN_ALL_TESTS();
}
