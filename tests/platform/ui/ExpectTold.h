#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "ToldTables.h"
#include "ui/Form.h"
#include "ui/testing/AssistiveTools.h"

namespace told {

// Every control of `form` and the window itself told as `want` says.
inline void ExpectTold(const ui::TForm& form, const TToldWindow& want) {
  EXPECT_EQ(ui::testing::ToldOf(form), want.Window) << "the window";
  EXPECT_EQ(form.Controls().size(), want.Controls.size()) << "the table names every control";
  for (const TToldControl& c : want.Controls) {
    const ui::TControl* control = form.FindControl(c.Control);
    if (control == nullptr) {
      ADD_FAILURE() << "no control " << c.Control;
      continue;
    }
    EXPECT_EQ(ui::testing::ToldOf(*control), c.Told) << c.Control;
  }
}

}  // namespace told
