#pragma once

// Timing appends to the box the memo benchmarks fill.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "GuidLine.h"
#include "ui/Application.h"
#include "ui/testing/TextBoxForm.h"
#include "ui/testing/UiTesting.h"

namespace bench {

// Fills a fresh box, which has the focus, with state.range(0) lines through `append`, then times
// one more append per iteration together with the layout and painting it causes, as between two
// presses.
template <class Append>
void TimeAppends(benchmark::State& state, Append append) {
  ui::testing::TTextBoxForm* form = nullptr;
  ui::TApplication::Instance().CreateForm(form);
  form->Show();
  form->Memo1->SetFocus();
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
