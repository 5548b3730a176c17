#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "QtMemoEdit.h"
#include "QtMemoLayout.h"
#include "QtMemoText.h"
#include "QtNative.h"

namespace ui {

namespace {

QPlainTextEdit* NewEdit(QWidget* parent) {
  auto* edit = new QtMemoEdit(parent);
  auto* doc = new QTextDocument(edit);
  auto* layout = new QtMemoLayout(doc);
  layout->WrapAt(*edit->viewport());
  doc->setDocumentLayout(layout);
  edit->setDocument(doc);
  edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setTabChangesFocus(true);
  edit->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  edit->setFocusPolicy(Qt::StrongFocus);
  return edit;
}

// The box's scroll range, as Qt's plain text box sets it after a change of the document's size,
// whose own way visits every row of the first line in view, however many.
void FitScrollRange(QPlainTextEdit& edit, const QtMemoLayout& layout) {
  const QTextDocument& doc = *layout.document();
  int rows = 0;
  int last = 0;
  if (!edit.centerOnScroll() && edit.isVisible()) {
    rows = layout.RowsShownAtEnd(edit.viewport()->rect().height() - doc.documentMargin() - 1);
    last = std::max(0, doc.lineCount() - rows);
  } else {
    const int spacing = edit.fontMetrics().lineSpacing();
    rows = spacing != 0 ? edit.viewport()->height() / spacing : 0;
    last = std::max(0, doc.lineCount() - 1);
  }
  QScrollBar& bar = *edit.verticalScrollBar();
  bar.setRange(0, last);
  bar.setPageStep(rows);
}

// An empty last block is the place after a final line break (or the whole of an empty box):
// it is not a line of its own.
bool DocumentEndsOpen(const QTextDocument& doc) { return doc.lastBlock().length() > 1; }

// The box's text is its document's.
class TQtMemoText final : public native::TText {
 public:
  explicit TQtMemoText(QPlainTextEdit& edit) : FEdit(edit) {}

  std::int32_t Count() const override {
    const QTextDocument& doc = *FEdit.document();
    return doc.blockCount() - (DocumentEndsOpen(doc) ? 0 : 1);
  }
  std::string Line(std::int32_t index) const override {
    return MemoTextOf(FEdit.document()->findBlockByNumber(index)).toStdString();
  }
  std::string Text() const override { return MemoTextOf(*FEdit.document()).toStdString(); }
  bool EndsOpen() const override { return DocumentEndsOpen(*FEdit.document()); }
  void Append(std::string_view insertion) override;

 private:
  QPlainTextEdit& FEdit;
};

void TQtMemoText::Append(std::string_view insertion) {
  QPlainTextEdit& edit = FEdit;
  QTextDocument& doc = *edit.document();
  const QTextCursor caret = edit.textCursor();
  // A caret at the end follows text inserted there, so it need not be set again; that spares
  // the caret's repaint and the scroll that setting it brings, on every one of the program's
  // appends in a row.
  const bool caretFollows = !caret.hasSelection() && caret.atEnd();
  // Placed at the end directly: a cursor that starts in the first line and moves to the end asks
  // that line's layout, which for a long pasted line costs as much as the line is long.
  QTextCursor cursor(&doc);
  cursor.setPosition(doc.characterCount() - 1);
  // Appends are the program's output, not edits to undo; keeping them would also make the
  // undo history grow with every line.
  doc.setUndoRedoEnabled(false);
  auto& layout = static_cast<QtMemoLayout&>(*doc.documentLayout());
  layout.Append(cursor, QString::fromUtf8(insertion.data(), static_cast<qsizetype>(insertion.size())));
  doc.setUndoRedoEnabled(true);
  FitScrollRange(edit, layout);
  if (caretFollows) {
    QScrollBar& bar = *edit.verticalScrollBar();
    bar.setValue(bar.maximum());
  } else {
    edit.setTextCursor(cursor);
  }
}

}  // namespace

std::unique_ptr<native::TControl> TQtRealisation::CreateMemo(native::TForm& parent, native::TControlEvents&,
                                                             const TBounds&) const {
  return std::make_unique<TQtControl>(NewEdit(&WindowOf(parent)));
}

std::unique_ptr<native::TText> TQtRealisation::CreateMemoText(native::TControl& memo) const {
  return std::make_unique<TQtMemoText>(static_cast<QPlainTextEdit&>(static_cast<TQtControl&>(memo).Widget()));
}

}  // namespace ui
