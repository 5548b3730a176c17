#include "QtWrappedRows.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

namespace {

// Where Qt's line breaking may end a word: at a break opportunity, and before a space, a control
// character, a soft hyphen or an object. More places than Qt's only send more rows to Qt's own
// way, which is exact; so the list errs on that side. The text's length ends it.
std::vector<qsizetype> WordEnds(const QString& text) {
  std::vector<qsizetype> ends;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  qsizetype next = breaks.toNextBoundary();
  for (qsizetype at = 1; at < text.size(); ++at) {
    while (next != -1 && next < at) next = breaks.toNextBoundary();
    const QChar c = text.at(at);
    if (next == at || c.isSpace() || c.unicode() < 0x20 || c == QChar::SoftHyphen ||
        c == QChar::ObjectReplacementCharacter || c.category() == QChar::Separator_Line)
      ends.push_back(at);
  }
  ends.push_back(text.size());
  return ends;
}

}  // namespace

qreal LayOutWrappedRows(QTextLayout& layout, const QString& text, qreal width, qreal left) {
  const QTextOption byWord = layout.textOption();
  QTextOption anywhere = byWord;
  anywhere.setWrapMode(QTextOption::WrapAnywhere);
  // Text being composed stands inside the layout's text, so the ends found in `text` would be off.
  const bool composing = !layout.preeditAreaText().isEmpty();
  const std::vector<qsizetype> ends = composing ? std::vector<qsizetype>{0} : WordEnds(text);
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
    row.setLeadingIncluded(true);
    // Laid out anywhere first; when its first word ends inside the row, the row is Qt's to break
    // at a word, at the cost of the row's words and at most one more.
    layout.setTextOption(anywhere);
    row.setLineWidth(width);
    const qsizetype start = row.textStart();
    const auto end = std::upper_bound(ends.begin(), ends.end(), start);
    if (end == ends.end() || *end <= start + row.textLength()) {
      layout.setTextOption(byWord);
      row.setLineWidth(width);
    }
    row.setPosition(QPointF(left, height));
    height += row.height();
    if (row.leading() < 0) height += std::ceil(row.leading());
  }
  layout.endLayout();
  layout.setTextOption(byWord);
  return height;
}

}  // namespace ui
