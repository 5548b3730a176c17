#pragma once

// Inside the window library's Qt realisation only: the memo's text as its characters.

#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>

namespace ui {

// Qt's text document takes U+FDD0 and U+FDD1 for the bounds of its frames, and breaks the line
// at each it is given. The box keeps each such character as an object of this kind in the text,
// which holds the character and is drawn as it (QtMemoLayout).
inline constexpr int kKeptCharacter = QTextFormat::UserObject + 1;
inline constexpr int kKeptCode = QTextFormat::UserProperty + 1;

// Inserts `text` at `cursor` as the document's other insertions do, keeping those characters.
void InsertMemoText(QTextCursor& cursor, const QString& text);

// The box's text as the user put it there, with each line break as "\n": all of it, the
// selection, or one line. Qt's own plain text would also make each no-break space a plain space.
QString MemoTextOf(const QTextDocument& doc);
QString MemoTextOf(const QTextCursor& selection);
QString MemoTextOf(const QTextBlock& line);

}  // namespace ui
