#include "QtMemoLayout.h"

#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace ui {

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
  now.RowsFrom.resize(static_cast<std::size_t>(now.Rows), 0);
  for (int k = 1; k < now.Rows; ++k)
    now.RowsFrom[k] = now.RowsFrom[k - 1] + layout->lineAt(k).naturalTextRect().height();
  TKnownLine& slot = FKnown[FNextKnown++ % FKnown.size()];
  slot = std::move(now);
  return slot;
}

QRectF QtMemoLayout::blockBoundingRect(const QTextBlock& block) const {
  const QTextLayout* layout = block.layout();
  if (layout == nullptr || layout->lineCount() < kKnownFromRows || !block.isVisible())
    return QPlainTextDocumentLayout::blockBoundingRect(block);
  // An append that ends the user's open line leaves its bounds but takes the bottom margin away.
  QRectF bounds = Known(block).Bounds;
  if (!block.next().isValid()) bounds.adjust(0, 0, 0, document()->documentMargin());
  return bounds;
}

int QtMemoLayout::RowsShownAtEnd(qreal height) const {
  // Qt's count: from the last line up, whole lines while they fit; of the line that does not,
  // its rows are taken off from the second on until the rest fits, and the rows left count.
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
    int taken = 0;
    if (count >= kKnownFromRows) {
      const std::vector<qreal>& from = Known(block).RowsFrom;
      // The fewest rows whose heights, taken off, leave no more than `height`.
      taken = static_cast<int>(std::ranges::lower_bound(from, y - height) - from.begin());
      taken = std::min(taken, count);
    } else {
      while (taken < count && y > height) {
        ++taken;
        if (taken < count) y -= layout->lineAt(taken).naturalTextRect().height();
      }
    }
    return rows + (count - taken);
  }
  return rows;
}

void QtMemoLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
  if (!FAppending || charsRemoved != 0) {
    // An edit may change any line's layout; an append leaves those before it as they are.
    for (TKnownLine& known : FKnown) known = {};
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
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
  }
  // What Qt announces for a change that ends in the last line: the lines changed when there is
  // one line more, otherwise all.
  if (document()->blockCount() - FBlocksBefore == 1) {
    for (QTextBlock block = first; block.isValid(); block = block.next()) emit updateBlock(block);
  } else {
    emit update(QRectF(0., -document()->documentMargin(), 1000000000., 1000000000.));
  }
}

}  // namespace ui
