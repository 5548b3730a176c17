#include "QtMemoLayout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace ui {

void QtMemoLayout::Append(QTextCursor& cursor, const QString& text) {
  FAppending = true;
  cursor.insertText(text);
  FAppending = false;
}

QRectF QtMemoLayout::blockBoundingRect(const QTextBlock& block) const {
  const QTextLayout* layout = block.layout();
  if (layout == nullptr || layout->lineCount() < kKnownFromRows || !block.isVisible())
    return QPlainTextDocumentLayout::blockBoundingRect(block);
  // A layout laid out again at another width, or with other rows, shows it in its first row's
  // width, its count of rows or its last row's place.
  const QTextLine last = layout->lineAt(layout->lineCount() - 1);
  const TKnownBounds now{layout,          layout->lineCount(),         !block.next().isValid(),
                         layout->lineAt(0).width(), last.y() + last.height(), {}};
  for (const TKnownBounds& known : FKnown) {
    if (known.Layout == now.Layout && known.Rows == now.Rows && known.Last == now.Last && known.Width == now.Width &&
        known.Bottom == now.Bottom)
      return known.Bounds;
  }
  // Qt drops a layout's shaped text after laying it out and shapes all of it again to draw any
  // of it: for a long line, on every append while its end is in view. Kept, it holds the memory
  // that laying the line out took anyway (the process's peak does not grow).
  block.layout()->setCacheEnabled(true);
  TKnownBounds& slot = FKnown[FNextKnown++ % FKnown.size()];
  slot = now;
  slot.Bounds = QPlainTextDocumentLayout::blockBoundingRect(block);
  return slot.Bounds;
}

void QtMemoLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
  if (!FAppending || charsRemoved != 0) {
    // An edit may change any line's layout; an append leaves those before it as they are.
    FKnown.fill({});
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    return;
  }
  // Changed: the line the insertion starts in, to the end. A line the user left open is ended
  // by the break the append puts after it, but its text, and so its layout, stays as it was.
  QTextBlock first = document()->findBlock(from);
  if (first.length() > 1 && from == first.position() + first.length() - 1 && first.next().isValid())
    first = first.next();
  const int start = first.position();
  // Up to and with the document's final separator, so that the change reaches the last line.
  QPlainTextDocumentLayout::documentChanged(start, 0, document()->characterCount() - start);
}

}  // namespace ui
