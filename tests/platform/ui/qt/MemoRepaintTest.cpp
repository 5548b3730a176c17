// What an append to the memo repaints: the lines it changed, never the whole box. A box that
// repaints all it shows on every append pays for laying out and drawing every visible line.
#include <gtest/gtest.h>

#include <QEvent>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QRegion>
#include <QTextBlock>

#include "ui/Application.h"
#include "ui/qt/QtNative.h"
#include "ui/testing/UiTesting.h"

namespace {

class TMemoForm : public ui::TForm {
 public:
  ui::TMemo* Memo1 = nullptr;
  static const ui::TFormLayout<TMemoForm> Layout;
};

const ui::TFormLayout<TMemoForm> TMemoForm::Layout{
    .Properties = {.Caption = "Memo", .ClientWidth = 300, .ClientHeight = 200},
    .Controls = {ui::Memo(&TMemoForm::Memo1, "Memo1", {8, 8, 284, 184}, 0)},
};

// Collects what the box's viewport paints.
class TPaintLog final : public QObject {
 public:
  QRegion Painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) Painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

class MemoRepaint : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::TApplication::Instance().CreateForm(form);
    form->Show();
    form->Memo1->SetFocus();
    Edit().viewport()->installEventFilter(&log);
  }
  void TearDown() override { ui::TApplication::Instance().DestroyForms(); }

  QPlainTextEdit& Edit() { return static_cast<QPlainTextEdit&>(ui::WidgetOf(*form->Memo1)); }
  ui::TStrings& Lines() { return form->Memo1->Lines(); }

  // Paints what is pending, then returns what `action` makes the box repaint.
  template <class Action>
  QRegion RepaintedBy(Action action) {
    ui::testing::ProcessEvents();
    log.Painted = QRegion();
    action();
    ui::testing::ProcessEvents();
    return log.Painted;
  }

  int LineHeight() { return Edit().fontMetrics().lineSpacing(); }

  TMemoForm* form = nullptr;
  TPaintLog log;
};

// The box shows only part of its text, as after many presses, or all of it while it is short;
// the user may have pasted a line and left it open, one that wraps to many rows.
struct TFill {
  const char* Name;
  int Lines;
  int PastedWords = 0;
};
void PrintTo(const TFill& fill, std::ostream* out) { *out << fill.Name; }

class MemoRepaintWhenFilled : public MemoRepaint, public ::testing::WithParamInterface<TFill> {};

TEST_P(MemoRepaintWhenFilled, AnAppendedLineRepaintsAFewLinesAtTheEndNotTheBox) {
  for (int i = 0; i < GetParam().Lines; ++i) Lines().Add("line " + std::to_string(i));
  if (GetParam().PastedWords > 0) {
    Edit().insertPlainText(QStringLiteral("abcdefgh ").repeated(GetParam().PastedWords));
    ASSERT_GT(Edit().document()->lastBlock().layout()->lineCount(), 5) << "the pasted line is too short to show it";
  }
  const QRect viewport = Edit().viewport()->rect();

  const QString guid = QStringLiteral("{6B29FC40-CA47-1067-B31D-00DD010662DA}");
  const QRegion ours = RepaintedBy([&] { Lines().Add(guid.toStdString()); });
  ASSERT_FALSE(ours.isEmpty()) << "the new line was not painted";
  // Qt's own append on the same box, for comparison.
  const QRegion toolkit = RepaintedBy([&] { Edit().appendPlainText(guid); });

  // The line above the new one (where the caret was), the new line, the caret's empty line and,
  // once the box is full, the line scrolled in: a few lines, where the fault repaints the box
  // (or all rows of the line the user left open).
  const int rows = ours.boundingRect().height();
  EXPECT_LE(rows, 5 * LineHeight()) << "repainted " << rows << " of " << viewport.height() << " rows";
  EXPECT_LE(rows, toolkit.boundingRect().height() + 2 * LineHeight())
      << "ours " << rows << " rows, the toolkit's " << toolkit.boundingRect().height();
}

INSTANTIATE_TEST_SUITE_P(Fills, MemoRepaintWhenFilled,
                         ::testing::Values(TFill{"Short", 3}, TFill{"Overflowing", 60},
                                           TFill{"AfterALongOpenLine", 2, 60}),
                         [](const ::testing::TestParamInfo<TFill>& info) { return std::string(info.param.Name); });

}  // namespace
