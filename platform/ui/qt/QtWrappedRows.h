#pragma once

// Inside the window library's Qt realisation only: breaking a long line into rows.

#include <QTextLayout>

namespace ui {

// Lays out `layout`, whose text is `text`, in rows of `width`, starting at `left`, as Qt does with the
// WrapAtWordBoundaryOrAnywhere mode (each row including its leading), and gives the rows' height.
// Qt's own way costs as much, for each row, as the rest of the word the row starts in: a line
// with one word of a million letters takes minutes. A row that starts inside a word wider than
// itself breaks where the WrapAnywhere mode breaks it, so that mode lays out a row that starts in
// a long word, in time of the row's own length.
qreal LayOutWrappedRows(QTextLayout& layout, const QString& text, qreal width, qreal left);

}  // namespace ui
