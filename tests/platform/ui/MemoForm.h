#pragma once

// A window with one text box, for the tests of the text box itself.

#include "ui/Form.h"
#include "ui/Layout.h"

namespace ui_test {

class TMemoForm : public ui::TForm {
 public:
  ui::TMemo* Memo1 = nullptr;
  static inline const ui::TFormLayout<TMemoForm> Layout{
      .Controls = {ui::Memo(&TMemoForm::Memo1, "Memo1", {8, 8, 284, 184}, 0)},
      .Properties = {.Caption = "Memo", .ClientWidth = 300, .ClientHeight = 200},
  };
};

}  // namespace ui_test
