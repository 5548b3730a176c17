// What an append makes the memo's box do. It repaints the lines it changed, never the whole box:
// a box that repaints all it shows on every append pays for laying out and drawing every visible
// line. And it ends with the scroll range Qt's box would find itself, scrolled to the end.
#include <gtest/gtest.h>

#include <QEvent>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QRegion>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <string>

#include "ui/Application.h"
#include "ui/qt/QtNative.h"
#include "ui/testing/UiTesting.h"

#include "ui/testing/TextBoxForm.h"

namespace {

using ui::testing::TTextBoxForm;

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

struct TScrollRange {
  int Last = 0;
  int Page = 0;
  int Value = 0;
  friend bool operator==(const TScrollRange&, const TScrollRange&) = default;
};
void PrintTo(const TScrollRange& r, std::ostream* out) {
  *out << "last " << r.Last << ", page " << r.Page << ", at " << r.Value;
}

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

  TScrollRange ScrollRange() {
    const QScrollBar& bar = *Edit().verticalScrollBar();
    return {bar.maximum(), bar.pageStep(), bar.value()};
  }
  // The one Qt's box finds itself, as it does when its view is resized (here to the same size).
  TScrollRange QtsScrollRange() {
    QResizeEvent resize(Edit().viewport()->size(), Edit().viewport()->size());
    QCoreApplication::sendEvent(Edit().viewport(), &resize);
    return ScrollRange();
  }

  TTextBoxForm* form = nullptr;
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

class MemoFilled : public MemoRepaint, public ::testing::WithParamInterface<TFill> {
 protected:
  // The lines, then the pasted line, with the box scrolled to its end as the user sees it.
  void Fill() {
    for (int i = 0; i < GetParam().Lines; ++i) Lines().Add("line " + std::to_string(i));
    if (GetParam().PastedWords == 0) return;
    Edit().insertPlainText(QStringLiteral("abcdefgh ").repeated(GetParam().PastedWords));
    ui::testing::ProcessEvents();
    Edit().verticalScrollBar()->setValue(Edit().verticalScrollBar()->maximum());
  }
};

class MemoRepaintWhenFilled : public MemoFilled {};
class MemoScrollRangeWhenFilled : public MemoFilled {};

TEST_P(MemoRepaintWhenFilled, AnAppendedLineRepaintsAFewLinesAtTheEndNotTheBox) {
  Fill();
  ASSERT_TRUE(GetParam().PastedWords == 0 || Edit().document()->lastBlock().layout()->lineCount() > 5)
      << "the pasted line is too short to show it";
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

TEST_P(MemoScrollRangeWhenFilled, AfterAppendsTheScrollRangeIsQtsOwnAndTheEndIsInView) {
  Fill();
  // Read at once after the append, before Qt's box gets to any work of its own that it left for
  // later, and again after it.
  const auto checkRange = [&](int i, const char* when) {
    const TScrollRange ours = ScrollRange();
    EXPECT_EQ(ours.Value, ours.Last) << "append " << i << ", " << when
                                     << ": the box is not scrolled to the end";
    const QRect caret = Edit().cursorRect();
    EXPECT_TRUE(Edit().viewport()->rect().contains(caret))
        << "append " << i << ", " << when << ": the caret's line, at the end, is out of view at y "
        << caret.y();
    EXPECT_EQ(ours, QtsScrollRange()) << "append " << i << ", " << when;
  };
  for (int i = 0; i < 20; ++i) {
    Lines().Add("{6B29FC40-CA47-1067-B31D-00DD010662DA}");
    checkRange(i, "at once");
    ui::testing::ProcessEvents();
    checkRange(i, "after the events");
  }
}

// A pasted line of hundreds or thousands of rows, left open, then the program's append: the box
// shows the new line as its bottom row, under the pasted line's last rows, as Qt's own box does.
struct TLongLine {
  const char* Name;
  int Length;
  bool Words;
};
void PrintTo(const TLongLine& line, std::ostream* out) { *out << line.Name; }

class MemoAfterALongLine : public MemoRepaint, public ::testing::WithParamInterface<TLongLine> {};

TEST_P(MemoAfterALongLine, AnAppendShowsTheNewLineAsTheBottomRowUnderTheText) {
  const TLongLine& line = GetParam();
  std::string pasted;
  if (line.Words) {
    while (static_cast<int>(pasted.size()) < line.Length) pasted += "abcdefgh ";
    pasted.resize(static_cast<std::size_t>(line.Length));
  } else {
    pasted.assign(static_cast<std::size_t>(line.Length), 'w');
  }
  ui::testing::Paste(*form->Memo1, pasted);
  ui::testing::ProcessEvents();
  ASSERT_GT(Edit().document()->firstBlock().layout()->lineCount(), 100) << "the pasted line is too short";
  Lines().Add("{6B29FC40-CA47-1067-B31D-00DD010662DA}");

  const QRect viewport = Edit().viewport()->rect();
  const auto checkView = [&](const char* when) {
    const TScrollRange range = ScrollRange();
    EXPECT_EQ(range.Value, range.Last) << when << ": the box is not scrolled to the end";
    QTextCursor end(Edit().document());
    end.movePosition(QTextCursor::End);
    const QRect last = Edit().cursorRect(end);
    EXPECT_TRUE(viewport.contains(last)) << when << ": the new line is out of view at y " << last.y();
    EXPECT_GT(last.bottom() + LineHeight(), viewport.bottom())
        << when << ": empty rows under the new line, at y " << last.y() << " of " << viewport.height();
    // The rows from the top of the view down to the new line fill it.
    EXPECT_EQ(range.Last + range.Page, Edit().document()->lineCount()) << when;
    EXPECT_GT(range.Page * LineHeight(), viewport.height() - 2 * LineHeight())
        << when << ": the view holds " << range.Page << " rows";
    EXPECT_EQ(range, QtsScrollRange()) << when;
  };
  checkView("at once");
  ui::testing::ProcessEvents();
  checkView("after the events");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MemoAfterALongLine,
    ::testing::Values(TLongLine{"Words10k", 10'000, true}, TLongLine{"Word10k", 10'000, false},
                      TLongLine{"Words30k", 30'000, true}, TLongLine{"Word30k", 30'000, false},
                      TLongLine{"Words100k", 100'000, true}, TLongLine{"Word100k", 100'000, false}),
    [](const ::testing::TestParamInfo<TLongLine>& p) { return std::string(p.param.Name); });

const auto kFills =
    ::testing::Values(TFill{"Short", 3}, TFill{"Overflowing", 60}, TFill{"AfterALongOpenLine", 2, 60});
const auto kName = [](const ::testing::TestParamInfo<TFill>& info) { return std::string(info.param.Name); };
INSTANTIATE_TEST_SUITE_P(Fills, MemoRepaintWhenFilled, kFills, kName);
// And a pasted line of more rows than the box shows, many more: Qt's own range then moves by
// several rows at a time, so the box scrolls by more than the line it gains.
INSTANTIATE_TEST_SUITE_P(Fills, MemoScrollRangeWhenFilled,
                         ::testing::Values(TFill{"Short", 3}, TFill{"Overflowing", 60},
                                           TFill{"AfterALongOpenLine", 2, 60},
                                           TFill{"AfterAnOpenLineOfManyRows", 2, 800}),
                         kName);

}  // namespace
