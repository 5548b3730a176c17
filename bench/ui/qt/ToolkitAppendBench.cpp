// The anchor for the memo's append: Qt's own QPlainTextEdit::appendPlainText on the memo's widget,
// so with the memo's settings, under the same load as BM_MemoAppend.
#include <QPlainTextEdit>

#include "../TimeAppends.h"
#include "ui/qt/QtNative.h"

namespace {

void BM_ToolkitAppend(benchmark::State& state) {
  const QString line = QString::fromStdString(bench::kGuidLine);
  bench::TimeAppends(state, [&line](ui::TMemo& memo) {
    static_cast<QPlainTextEdit&>(ui::WidgetOf(memo)).appendPlainText(line);
  });
}
BENCHMARK(BM_ToolkitAppend)
    ->Arg(10)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);

}  // namespace
