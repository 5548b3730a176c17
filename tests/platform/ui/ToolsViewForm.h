#pragma once

// A window with a control of each kind, as assistive tools are to be told of it (ToldTables.h):
// a bevel framing a paint box, buttons with an accelerator, with "&&" and with neither, and text
// boxes with a name and without.

#include "ui/Form.h"
#include "ui/Layout.h"

namespace told {

class TToolsViewForm : public ui::TForm {
 public:
  ui::TBevel* Bevel1 = nullptr;
  ui::TPaintBox* PaintBox1 = nullptr;
  ui::TButton* btnGo = nullptr;
  ui::TButton* btnFish = nullptr;
  ui::TButton* btnPlain = nullptr;
  ui::TMemo* Memo1 = nullptr;
  ui::TMemo* Memo2 = nullptr;

  void Ignore(runtime::TObject*) {}

  // clang-format off: a table, one control a row
  static inline const ui::TFormLayout<TToolsViewForm> Layout{
      .Controls = {
          ui::Bevel(&TToolsViewForm::Bevel1, "Bevel1", {100, 8, 90, 90}),
          ui::PaintBox(&TToolsViewForm::PaintBox1, "PaintBox1", {108, 16, 74, 74}, &TToolsViewForm::Ignore,
                       "Drawing"),
          ui::Button(&TToolsViewForm::btnGo, "btnGo", {8, 8, 80, 25}, "&Go Ahead", 0, &TToolsViewForm::Ignore),
          ui::Button(&TToolsViewForm::btnFish, "btnFish", {8, 40, 80, 25}, "Fish && &Chips", 1,
                     &TToolsViewForm::Ignore),
          ui::Button(&TToolsViewForm::btnPlain, "btnPlain", {8, 72, 80, 25}, "Plain", 2, &TToolsViewForm::Ignore),
          ui::Memo(&TToolsViewForm::Memo1, "Memo1", {200, 8, 90, 90}, 3, "Log"),
          ui::Memo(&TToolsViewForm::Memo2, "Memo2", {200, 100, 90, 90}, 4),
      },
      .Properties = {.Caption = "Tools' View", .ClientWidth = 300, .ClientHeight = 200},
  };
  // clang-format on
};

// A window with a sizeable frame, which is no dialog.
class TSizeableForm : public ui::TForm {
 public:
  static inline const ui::TFormLayout<TSizeableForm> Layout{
      .Controls = {},
      .Properties = {.Caption = "Sizeable",
                     .ClientWidth = 100,
                     .ClientHeight = 80,
                     .BorderStyle = ui::TBorderStyle::bsSizeable},
  };
};

}  // namespace told
