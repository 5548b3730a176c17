// One append to a memo that already holds N lines: the cost must not grow with N.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ui/Application.h"
#include "ui/testing/UiTesting.h"

namespace {

class TBenchForm : public ui::TForm {
 public:
  ui::TMemo* Memo1 = nullptr;
  static const ui::TFormLayout<TBenchForm> Layout;
};

const ui::TFormLayout<TBenchForm> TBenchForm::Layout{
    .Controls = {ui::Memo(&TBenchForm::Memo1, "Memo1", {120, 8, 233, 193}, 0)},
    .Properties = {.Caption = "Bench", .ClientWidth = 365, .ClientHeight = 209},
};

const std::string kLine = "{6B29FC40-CA47-1067-B31D-00DD010662DA}";

void BM_MemoAppend(benchmark::State& state) {
  TBenchForm* form = nullptr;
  ui::TApplication::Instance().CreateForm(form);
  form->Show();
  ui::TStrings& lines = form->Memo1->Lines();
  for (int64_t i = 0; i < state.range(0); ++i) lines.Add(kLine);
  ui::testing::ProcessEvents();
  for (auto _ : state) {
    lines.Add(kLine);
    // Let the box lay out and paint what changed, as it would between presses.
    ui::testing::ProcessEvents();
  }
  state.counters["lines"] = static_cast<double>(lines.Count());
  ui::TApplication::Instance().DestroyForms();
}
BENCHMARK(BM_MemoAppend)->Arg(10)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
