// One append to a memo that already holds N lines, on Windows, where Google Benchmark is not
// built: prints the mean time of an append at each size and its ratio to the smallest, and
// beside it the anchor: the same box's EDIT control given the line by its own EM_REPLACESEL at
// the end, without the line list around it, with the paint after each append and without.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "ui/Application.h"
#include "ui/testing/UiTesting.h"
#include "ui/win32/Win32Native.h"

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
const std::wstring kControlLine = L"{6B29FC40-CA47-1067-B31D-00DD010662DA}\r\n";
constexpr int kTimed = 2000;

using TAppend = std::function<void(ui::TMemo&)>;

void AddToList(ui::TMemo& memo) { memo.Lines().Add(kLine); }

// What the control itself costs: caret to the end, then the line with its break.
void ReplaceSelectionAtEnd(ui::TMemo& memo) {
  const HWND edit = ui::WindowOf(memo);
  const LRESULT end = GetWindowTextLengthW(edit);
  SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(end), end);
  SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(kControlLine.c_str()));
}

// The box's starting lines in one insertion: line by line, Wine's EDIT takes minutes for 100,000.
void Fill(ui::TMemo& memo, std::int64_t lines) {
  std::wstring text;
  text.reserve(kControlLine.size() * static_cast<std::size_t>(lines));
  for (std::int64_t i = 0; i < lines; ++i) text += kControlLine;
  SendMessageW(ui::WindowOf(memo), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

// Microseconds per append to a box filled with `lines` lines, with the box laying out and
// painting between appends as it would between presses; without, the control's insertion alone.
double MicrosecondsPerAppend(std::int64_t lines, const TAppend& append, bool paint = true) {
  TBenchForm* form = nullptr;
  ui::TApplication::Instance().CreateForm(form);
  form->Show();
  Fill(*form->Memo1, lines);
  ui::testing::ProcessEvents();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kTimed; ++i) {
    append(*form->Memo1);
    if (paint) ui::testing::ProcessEvents();
  }
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  ui::TApplication::Instance().DestroyForms();
  return spent.count() / kTimed;
}

}  // namespace

int main(int argc, char** argv) {
  ui::TApplication application(argc, argv);
  std::printf("%10s %14s %8s %14s %8s %10s %14s %8s\n", "lines", "us per append", "ratio", "us bare EDIT",
              "ratio", "ours/bare", "us no paint", "ratio");
  double base = 0;
  double bareBase = 0;
  double unpaintedBase = 0;
  for (const std::int64_t lines : {10, 10'000, 100'000}) {
    const double each = MicrosecondsPerAppend(lines, AddToList);
    const double bare = MicrosecondsPerAppend(lines, ReplaceSelectionAtEnd);
    const double unpainted = MicrosecondsPerAppend(lines, ReplaceSelectionAtEnd, false);
    if (base == 0) {
      base = each;
      bareBase = bare;
      unpaintedBase = unpainted;
    }
    std::printf("%10lld %14.1f %8.2f %14.1f %8.2f %10.2f %14.1f %8.2f\n", static_cast<long long>(lines), each,
                each / base, bare, bare / bareBase, each / bare, unpainted, unpainted / unpaintedBase);
    std::fflush(stdout);
  }
  return 0;
}
