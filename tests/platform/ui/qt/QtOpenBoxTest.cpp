// The test support reads the buttons of an open box as they are displayed.
#include <gtest/gtest.h>

#include <QMessageBox>

#include <string>
#include <vector>

#include "ui/testing/UiTesting.h"

namespace {

TEST(OpenBoxes, AreReadWithTheirButtonsAsDisplayed) {
  const auto boxes = ui::testing::ErrorBoxesDuring([] {
    QMessageBox box(QMessageBox::Critical, "Title", "Text");
    box.addButton("Fish && &Chips", QMessageBox::AcceptRole);
    box.exec();
  });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Buttons, std::vector<std::string>{"Fish & Chips"});
}

}  // namespace
