#pragma once

// The drawing window as the walk benchmarks of both builds take it.

#include <cstdint>

#include "Pellit/MainForm.h"
#include "Pellit/Random.h"
#include "ui/Application.h"

namespace bench {

// The real window with n shapes made as the buttons make them, squares and marks in turn, from a
// fresh generator; destroyed, with its shapes, when this goes.
class TWindowWithShapes {
 public:
  explicit TWindowWithShapes(std::int64_t n) {
    using pellit::Form1;
    pellit::RandomState = 0;
    ui::TApplication::Instance().CreateForm(Form1);
    for (std::int64_t i = 0; i < n; ++i) {
      if (i % 2 == 0)
        Form1->btnNewSquareClick(Form1->btnNewSquare);
      else
        Form1->btnNewMarkClick(Form1->btnNewMark);
    }
  }
  TWindowWithShapes(const TWindowWithShapes&) = delete;
  TWindowWithShapes& operator=(const TWindowWithShapes&) = delete;
  ~TWindowWithShapes() { ui::TApplication::Instance().DestroyForms(); }
};

}  // namespace bench
