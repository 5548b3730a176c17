#pragma once

// A window with a text box where Tavrel has its own, beside a button to take the focus, for the
// tests and benchmarks of the text box itself. The box has the focus only when it is given it.

#include "ui/Form.h"
#include "ui/Layout.h"

namespace ui::testing {

class TTextBoxForm : public TForm {
 public:
  TButton* Button1 = nullptr;
  TMemo* Memo1 = nullptr;
  void Button1Click(runtime::TObject*) {}

  static inline const TFormLayout<TTextBoxForm> Layout{
      .Controls = {Button(&TTextBoxForm::Button1, "Button1", {8, 8, 97, 25}, "Generate GUID", 0,
                          &TTextBoxForm::Button1Click),
                   Memo(&TTextBoxForm::Memo1, "Memo1", {120, 8, 233, 193}, 1)},
      .Properties = {.Caption = "Text Box", .ClientWidth = 365, .ClientHeight = 209},
  };
};

}  // namespace ui::testing
