// A press after the user pasted 10 MB into the box: one line of it, or the same text in many
// lines. The first append after the paste and the ones after it are timed apart, each with the
// layout and painting it causes. And the paste itself of one long line, of words or of one word
// that no space breaks.
#include <benchmark/benchmark.h>

#include <QPlainTextEdit>
#include <QString>
#include <string>

#include "../GuidLine.h"
#include "ui/Application.h"
#include "ui/qt/QtNative.h"
#include "ui/testing/TextBoxForm.h"
#include "ui/testing/UiTesting.h"

namespace {

constexpr qsizetype kPasteSize = qsizetype{10} * 1024 * 1024;

QString PastedText(bool oneLine) {
  QString text;
  text.reserve(kPasteSize);
  // Words of 8 letters; in the many-lines text every tenth word ends a line.
  for (qsizetype word = 0; text.size() < kPasteSize; ++word)
    text += (!oneLine && word % 10 == 9) ? QStringLiteral("abcdefgh\n") : QStringLiteral("abcdefgh ");
  text.chop(1);
  return text;
}

// A box with the text pasted at the caret, as Ctrl+V puts it, all painted.
ui::testing::TTextBoxForm& PastedBox(const QString& text) {
  ui::testing::TTextBoxForm* form = nullptr;
  ui::TApplication::Instance().CreateForm(form);
  form->Show();
  form->Memo1->SetFocus();
  // A copy of its own, as a paste from the clipboard brings: a text that shares its buffer, with
  // room to spare, with the document's makes Qt 6.4 take minutes over a text of many lines.
  static_cast<QPlainTextEdit&>(ui::WidgetOf(*form->Memo1))
      .insertPlainText(QString(text.constData(), text.size()));
  ui::testing::ProcessEvents();
  return *form;
}

void Press(ui::TMemo& memo) {
  memo.Lines().Add(bench::kGuidLine);
  ui::testing::ProcessEvents();
}

void BM_FirstPressAfterPaste(benchmark::State& state) {
  const QString text = PastedText(state.range(0) == 1);
  for (auto _ : state) {
    state.PauseTiming();
    ui::testing::TTextBoxForm& form = PastedBox(text);
    state.ResumeTiming();
    Press(*form.Memo1);
    state.PauseTiming();
    ui::TApplication::Instance().DestroyForms();
    state.ResumeTiming();
  }
}

void BM_LaterPressAfterPaste(benchmark::State& state) {
  ui::testing::TTextBoxForm& form = PastedBox(PastedText(state.range(0) == 1));
  Press(*form.Memo1);
  for (auto _ : state) Press(*form.Memo1);
  ui::TApplication::Instance().DestroyForms();
}

void BM_PasteOneLine(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0)) * 1024;
  std::string line;
  if (state.range(1) == 0) {
    line.assign(size, 'x');
  } else {
    while (line.size() < size) line += "abcdefgh ";
    line.resize(size);
  }
  for (auto _ : state) {
    state.PauseTiming();
    ui::testing::TTextBoxForm* form = nullptr;
    ui::TApplication::Instance().CreateForm(form);
    form->Show();
    form->Memo1->SetFocus();
    ui::testing::ProcessEvents();
    state.ResumeTiming();
    ui::testing::Paste(*form->Memo1, line);
    ui::testing::ProcessEvents();
    state.PauseTiming();
    ui::TApplication::Instance().DestroyForms();
    state.ResumeTiming();
  }
}

// Argument: 1 for one pasted line, 0 for the same text in lines of ten words.
BENCHMARK(BM_FirstPressAfterPaste)
    ->ArgName("oneLine")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaterPressAfterPaste)
    ->ArgName("oneLine")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
// Arguments: the line's length in kB; 0 for one word, 1 for words of 8 letters.
BENCHMARK(BM_PasteOneLine)
    ->ArgNames({"kB", "words"})
    ->Args({100, 0})
    ->Args({1024, 0})
    ->Args({1024, 1})
    ->Args({10240, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
