#pragma once

// The box the append benchmarks fill: Tavrel's text box and its GUID lines.

#include <benchmark/benchmark.h>

#include <cstdint>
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

// Fills a fresh box with state.range(0) lines through `append`, then times one more append per
// iteration together with the layout and painting it causes, as between two presses.
template <class Append>
void TimeAppends(benchmark::State& state, Append append) {
  TMemoBenchForm* form = nullptr;
  ui::TApplication::Instance().CreateForm(form);
  form->Show();
  for (std::int64_t i = 0; i < state.range(0); ++i) append(*form->Memo1);
  ui::testing::ProcessEvents();
  for (auto _ : state) {
    append(*form->Memo1);
    ui::testing::ProcessEvents();
  }
  state.counters["lines"] = static_cast<double>(form->Memo1->Lines().Count());
  ui::TApplication::Instance().DestroyForms();
}

}  // namespace bench
