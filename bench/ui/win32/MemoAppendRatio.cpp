// One append to a memo that already holds N lines, on Windows, where Google Benchmark is not
// built: prints the mean time of an append at each size and its ratio to the smallest.
#include <chrono>
#include <cstdint>
#include <cstdio>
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
constexpr int kTimed = 2000;

struct TCost {
  double Append;  // microseconds for the append alone
  double Paint;   // and for the events after it: the box's repaint
};

// The cost of one append, with the box laying out and painting between appends as it would
// between presses.
TCost CostOfAppend(std::int64_t lines) {
  TBenchForm* form = nullptr;
  ui::TApplication::Instance().CreateForm(form);
  form->Show();
  ui::TStrings& list = form->Memo1->Lines();
  for (std::int64_t i = 0; i < lines; ++i) list.Add(kLine);
  ui::testing::ProcessEvents();
  using TClock = std::chrono::steady_clock;
  std::chrono::duration<double, std::micro> appending{0}, painting{0};
  for (int i = 0; i < kTimed; ++i) {
    const auto start = TClock::now();
    list.Add(kLine);
    const auto added = TClock::now();
    ui::testing::ProcessEvents();
    appending += added - start;
    painting += TClock::now() - added;
  }
  ui::TApplication::Instance().DestroyForms();
  return {appending.count() / kTimed, painting.count() / kTimed};
}

}  // namespace

int main(int argc, char** argv) {
  ui::TApplication application(argc, argv);
  std::printf("%10s %12s %8s %12s %8s\n", "lines", "append us", "ratio", "repaint us", "ratio");
  const TCost base = CostOfAppend(10);
  for (const std::int64_t lines : {10, 1'000, 10'000, 100'000}) {
    const TCost cost = lines == 10 ? base : CostOfAppend(lines);
    std::printf("%10lld %12.1f %8.2f %12.1f %8.2f\n", static_cast<long long>(lines), cost.Append,
                cost.Append / base.Append, cost.Paint, cost.Paint / base.Paint);
  }
  return 0;
}
