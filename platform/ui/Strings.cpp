#include "Strings.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "runtime/Exceptions.h"

namespace ui {

namespace {
// An empty last block is the place after a final line break (or the whole of an empty box):
// it is not a line of its own.
bool EndsOpen(const QTextDocument& doc) { return doc.lastBlock().length() > 1; }
}  // namespace

std::int32_t TStrings::Count() const {
  const QTextDocument& doc = *FEdit.document();
  return doc.blockCount() - (EndsOpen(doc) ? 0 : 1);
}

std::string TStrings::operator[](std::int32_t index) const {
  if (index < 0 || index >= Count()) throw runtime::EListError::IndexOutOfBounds(index);
  return FEdit.document()->findBlockByNumber(index).text().toStdString();
}

std::string TStrings::Text() const { return FEdit.document()->toPlainText().toStdString(); }

void TStrings::Add(const std::string& text) {
  QTextDocument& doc = *FEdit.document();
  const QString line = QString::fromStdString(text);
  QString insertion;
  if (!EndsOpen(doc))
    insertion = line + QLatin1Char('\n');
  else if (text.empty())
    insertion = QStringLiteral("\n\n");  // end the user's line, then the empty line itself
  else
    insertion = QLatin1Char('\n') + line;

  QTextCursor cursor(&doc);
  cursor.movePosition(QTextCursor::End);
  // Appends are the program's output, not edits to undo; keeping them would also make the
  // undo history grow with every line.
  doc.setUndoRedoEnabled(false);
  cursor.insertText(insertion);
  doc.setUndoRedoEnabled(true);
  FEdit.setTextCursor(cursor);
}

}  // namespace ui
