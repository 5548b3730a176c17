#pragma once

// The box the memo benchmarks fill: Tavrel's text box and its GUID lines.

#include <string>

#include "ui/Application.h"
#include "ui/testing/UiTesting.h"

namespace bench {

class TMemoBenchForm : public ui::TForm {
 public:
  ui::TMemo* Memo1 = nullptr;
  static inline const ui::TFormLayout<TMemoBenchForm> Layout{
      .Controls = {ui::Memo(&TMemoBenchForm::Memo1, "Memo1", {120, 8, 233, 193}, 0)},
      .Properties = {.Caption = "Bench", .ClientWidth = 365, .ClientHeight = 209},
  };
};

inline const std::string kGuidLine = "{6B29FC40-CA47-1067-B31D-00DD010662DA}";

}  // namespace bench
