#include "QtWrappedRows.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

namespace {

// A row that starts in a word longer than this is laid out anywhere first; Qt's word wrap costs,
// for each other row, at most this much more than the row.
constexpr qsizetype kLongWord = 1024;

// Before a space, a control character, a soft hyphen or an object Qt's line breaking may end a
// word, as at a break opportunity.
bool EndsWord(QChar c) {
  if (c.unicode() < 0x80) return c.unicode() <= 0x20 || c.unicode() == 0x7f;
  return c.isSpace() || c == QChar::SoftHyphen || c == QChar::ObjectReplacementCharacter ||
         c.category() == QChar::Separator_Line || c.category() == QChar::Other_Control;
}

// Where the words of a text end, asked for rows in order. More ends than Qt's only send more rows
// to Qt's own way, which is exact; so they err on that side.
class TWordEnds {
 public:
  explicit TWordEnds(const QString& text) : FText(text) {}

  // The end of the word that starts at `start`, or some place after start + kLongWord.
  qsizetype After(qsizetype start) {
    FStop = std::max(FStop, start + 1);
    while (FStop < FText.size() && FStop <= start + kLongWord && !EndsWord(FText.at(FStop))) ++FStop;
    if (FStop <= start + kLongWord || FStop >= FText.size()) return FStop;
    // Break opportunities other than spaces (as between two ideographs) are found only for a
    // text with a long word, once.
    if (FBreaks.empty()) {
      QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, FText);
      for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary())
        FBreaks.push_back(at);
    }
    const auto next = std::ranges::upper_bound(FBreaks, start);
    return next == FBreaks.end() ? FStop : std::min(FStop, *next);
  }

 private:
  const QString& FText;
  qsizetype FStop = 0;  // no character before it, after the last row's start, ends a word
  std::vector<qsizetype> FBreaks;
};

}  // namespace

qreal LayOutWrappedRows(QTextLayout& layout, const QString& text, qreal width, qreal left) {
  const QTextOption byWord = layout.textOption();
  QTextOption anywhere = byWord;
  anywhere.setWrapMode(QTextOption::WrapAnywhere);
  // Text being composed stands inside the layout's text, so the ends found in `text` would be off.
  const bool composing = !layout.preeditAreaText().isEmpty();
  TWordEnds ends(text);
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
    row.setLeadingIncluded(true);
    const qsizetype start = row.textStart();
    const qsizetype wordEnd = composing ? start : ends.After(start);
    const bool longWord = wordEnd - start > kLongWord;
    layout.setTextOption(longWord ? anywhere : byWord);
    row.setLineWidth(width);
    // A long word that still ends inside its row: the row is Qt's to break at a word after it.
    if (longWord && wordEnd <= start + row.textLength()) {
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
