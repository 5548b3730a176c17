#include "QtMemoLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <climits>

#include "QtMemoText.h"
#include "QtWrappedRows.h"

namespace ui {

namespace {

QString KeptCharacter(const QTextFormat& format) { return QString(QChar(format.intProperty(kKeptCode))); }

// A row's top, from its line's, where it was placed: each row starts at the previous one's
// height rounded up. (The heights of the rows' text, added up, fall short of the line's.)
qreal RowTop(const QTextLayout& layout, int row) { return layout.lineAt(row).y(); }

}  // namespace

void QtMemoLayout::resizeInlineObject(QTextInlineObject item, int position, const QTextFormat& format) {
  if (format.objectType() != kKeptCharacter) {
    QPlainTextDocumentLayout::resizeInlineObject(item, position, format);
    return;
  }
  const QFontMetricsF metrics(format.toCharFormat().font().resolve(document()->defaultFont()));
  item.setWidth(metrics.horizontalAdvance(KeptCharacter(format)));
  item.setAscent(metrics.ascent());
  item.setDescent(metrics.descent());
}

void QtMemoLayout::drawInlineObject(QPainter* painter, const QRectF& rect, QTextInlineObject object,
                                    int position, const QTextFormat& format) {
  if (format.objectType() != kKeptCharacter) {
    QPlainTextDocumentLayout::drawInlineObject(painter, rect, object, position, format);
    return;
  }
  const QFont font = format.toCharFormat().font().resolve(document()->defaultFont());
  painter->save();
  painter->setFont(font);
  painter->drawText(QPointF(rect.left(), rect.top() + QFontMetricsF(font).ascent()), KeptCharacter(format));
  painter->restore();
}

void QtMemoLayout::Append(QTextCursor& cursor, const QString& text) {
  FBlocksBefore = document()->blockCount();
  FAppending = true;
  cursor.insertText(text);
  FAppending = false;
}

QtMemoLayout::TKnownLine& QtMemoLayout::Known(const QTextBlock& block) const {
  // A layout laid out again at another width, or with other rows, shows it in its first row's
  // width, its count of rows or its last row's place.
  const QTextLayout* layout = block.layout();
  const QTextLine last = layout->lineAt(layout->lineCount() - 1);
  TKnownLine now{layout, layout->lineCount(), layout->lineAt(0).width(), last.y() + last.height(), {}, {}};
  for (TKnownLine& known : FKnown) {
    if (known.Layout == now.Layout && known.Rows == now.Rows && known.Width == now.Width &&
        known.Bottom == now.Bottom)
      return known;
  }
  // Qt drops a layout's shaped text after laying it out and shapes all of it again to draw any
  // of it: for a long line, on every append while its end is in view. Kept, it holds the memory
  // that laying the line out took anyway (the process's peak does not grow).
  block.layout()->setCacheEnabled(true);
  now.Bounds = QPlainTextDocumentLayout::blockBoundingRect(block);
  if (!block.next().isValid()) now.Bounds.adjust(0, 0, 0, -document()->documentMargin());
  now.RowTops.reserve(static_cast<std::size_t>(now.Rows));
  for (int k = 0; k < now.Rows; ++k) now.RowTops.push_back(RowTop(*layout, k));
  TKnownLine& slot = FKnown[FNextKnown++ % FKnown.size()];
  slot = std::move(now);
  return slot;
}

void QtMemoLayout::LayOut(const QTextBlock& block) const {
  const QTextDocument& doc = *document();
  QTextLayout& layout = *block.layout();
  layout.setTextOption(doc.defaultTextOption());
  const qreal margin = doc.documentMargin();
  const qreal width = FViewport != nullptr && FViewport->width() > 0 ? FViewport->width() : qreal(INT_MAX);
  LayOutWrappedRows(layout, block.text(), width - 2 * margin, margin);
  const int linesBefore = doc.lineCount();
  QTextBlock(block).setLineCount(block.isVisible() ? layout.lineCount() : 0);
  if (doc.lineCount() != linesBefore)
    emit const_cast<QtMemoLayout*>(this)->documentSizeChanged(documentSize());
}

QRectF QtMemoLayout::blockBoundingRect(const QTextBlock& block) const {
  const QTextLayout* layout = block.layout();
  // Qt lays out a line that it has not, or no longer, laid out, when first asked for its bounds.
  if (layout != nullptr && layout->lineCount() == 0 && IsLong(block)) LayOut(block);
  if (layout == nullptr || layout->lineCount() < kKnownFromRows || !block.isVisible())
    return QPlainTextDocumentLayout::blockBoundingRect(block);
  // An append that ends the user's open line leaves its bounds but takes the bottom margin away.
  QRectF bounds = Known(block).Bounds;
  if (!block.next().isValid()) bounds.adjust(0, 0, 0, document()->documentMargin());
  return bounds;
}

int QtMemoLayout::RowsShownAtEnd(qreal height) const {
  // Qt's count: from the last line up, whole lines while they fit; of the line that does not,
  // the rows that start at or below the part of it that does not fit.
  qreal y = 0;
  int rows = 0;
  for (QTextBlock block = document()->lastBlock(); block.isValid(); block = block.previous()) {
    if (!block.isVisible()) continue;
    y += blockBoundingRect(block).height();
    const QTextLayout* layout = block.layout();
    const int count = layout->lineCount();
    if (y <= height) {
      rows += count;
      continue;
    }
    const qreal hidden = y - height;
    int taken = 0;
    if (count >= kKnownFromRows) {
      const std::vector<qreal>& tops = Known(block).RowTops;
      taken = static_cast<int>(std::ranges::lower_bound(tops, hidden) - tops.begin());
    } else {
      while (taken < count && RowTop(*layout, taken) < hidden) ++taken;
    }
    return rows + (count - taken);
  }
  return rows;
}

void QtMemoLayout::EditChanged(int from, int charsRemoved, int charsAdded) {
  const QTextDocument& doc = *document();
  const QTextBlock first = doc.findBlock(from);
  const QTextBlock last = doc.findBlock(std::max(0, from + charsRemoved + charsAdded - 1));
  if (first == last && doc.blockCount() == FBlockCount && IsLong(first)) {
    // A change inside one line: Qt lays that line out at once, and repaints it alone unless its
    // height changed.
    const int rowsBefore = first.lineCount();
    LayOut(first);
    if (first.layout()->lineCount() == rowsBefore)
      emit updateBlock(first);
    else
      emit update(QRectF(0., -doc.documentMargin(), 1000000000., 1000000000.));
    return;
  }
  // Qt forgets the changed lines' layouts, to lay each out when it is next asked for; the long
  // ones are laid out now.
  QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    if (IsLong(block) && block.layout()->lineCount() == 0) LayOut(block);
    if (block == last) break;
  }
}

void QtMemoLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
  if (!FAppending || charsRemoved != 0) {
    // An edit may change any line's layout; an append leaves those before it as they are.
    for (TKnownLine& known : FKnown) known = {};
    EditChanged(from, charsRemoved, charsAdded);
    FBlockCount = document()->blockCount();
    return;
  }
  // Changed: the line the insertion starts in, to the end. A line the user left open is ended
  // by the break the append puts after it, but its text, and so its layout, stays as it was.
  QTextBlock first = document()->findBlock(from);
  if (first.length() > 1 && from == first.position() + first.length() - 1 && first.next().isValid())
    first = first.next();
  const int start = first.position();
  {
    // Up to and with the document's final separator, so that the change reaches the last line.
    // Quiet, so that the box does not hear of the new size; the rest is told below.
    const QSignalBlocker quiet(this);
    QPlainTextDocumentLayout::documentChanged(start, 0, document()->characterCount() - start);
    // Laid out now, the new lines do not tell the box of a new size when it first asks for them:
    // Qt's layout takes a line wider than all it has measured itself (it has not measured the
    // lines laid out here) to change the size.
    for (QTextBlock block = first; block.isValid(); block = block.next()) blockBoundingRect(block);
  }
  // What Qt announces for a change that ends in the last line: the lines changed when there is
  // one line more, otherwise all.
  if (document()->blockCount() - FBlocksBefore == 1) {
    for (QTextBlock block = first; block.isValid(); block = block.next()) emit updateBlock(block);
  } else {
    emit update(QRectF(0., -document()->documentMargin(), 1000000000., 1000000000.));
  }
  FBlockCount = document()->blockCount();
}

}  // namespace ui
