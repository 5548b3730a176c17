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

// Microseconds per append, with the box laying out and painting between appends as it would
// between presses.
double MicrosecondsPerAppend(std::int64_t lines) {
  TBenchForm* form = nullptr;
  ui::TApplication::Instance().CreateForm(form);
  form->Show();
  ui::TStrings& list = form->Memo1->Lines();
  for (std::int64_t i = 0; i < lines; ++i) list.Add(kLine);
  ui::testing::ProcessEvents();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kTimed; ++i) {
    list.Add(kLine);
    ui::testing::ProcessEvents();
  }
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  ui::TApplication::Instance().DestroyForms();
  return spent.count() / kTimed;
}

}  // namespace

int main(int argc, char** argv) {
  ui::TApplication application(argc, argv);
  const double base = MicrosecondsPerAppend(10);
  std::printf("%10s %14s %8s\n", "lines", "us per append", "ratio");
  std::printf("%10d %14.1f %8.2f\n", 10, base, 1.0);
  for (const std::int64_t lines : {10'000, 100'000}) {
    const double each = MicrosecondsPerAppend(lines);
    std::printf("%10lld %14.1f %8.2f\n", static_cast<long long>(lines), each, each / base);
  }
  return 0;
}
