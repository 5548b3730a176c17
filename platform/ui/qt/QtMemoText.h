#pragma once

#include "ui/native/Private.h"

// Inside the window library's Qt realisation only: the memo's text as its characters.

#include <QString>

namespace ui {

// Text read from the box's document (QTextDocument::toRawText, QTextCursor::selectedText) as
// the user put it there, with each line break as "\n". Qt's own plain text would also make each
// no-break space a plain space.
inline QString MemoTextOf(QString raw) { return raw.replace(QChar::ParagraphSeparator, u'\n'); }

}  // namespace ui
