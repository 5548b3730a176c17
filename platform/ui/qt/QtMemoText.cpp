/*
 * Stores U+FDD0 and U+FDD1 in a QTextDocument as object characters and turns them back when text
 * is read. Insertion writes each as U+FFFC with its code in the character format. Reading looks
 * for U+FFFC in the raw text first, and only when it finds one walks the document's fragments
 * through KeptBetween.
 */
#include "QtMemoText.h"

#include <QTextCharFormat>
#include <QTextFragment>
#include <algorithm>

namespace ui {

namespace {

bool IsFrameMark(QChar c) { return c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1; }

// Qt's own reading, where nothing is kept: the raw text, its separators made line breaks.
QString Plain(QString raw) { return raw.replace(QChar::ParagraphSeparator, u'\n'); }

// The characters from `from` to `to`, each kept one as itself.
QString KeptBetween(const QTextDocument& doc, int from, int to) {
  QString text;
  for (QTextBlock block = doc.findBlock(from); block.isValid() && block.position() < to;
       block = block.next()) {
    if (block.position() > from) text += u'\n';
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      // Clips the fragment to the range: one at 10 of length 5, read from 12 to 14, gives mid(2,
      // 2).
      const int start = std::max(from, fragment.position());
      const int end = std::min(to, fragment.position() + fragment.length());
      if (start >= end) continue;
      const QTextCharFormat format = fragment.charFormat();
      // The object type decides: a U+FFFC inserted as ordinary text lacks it and is copied as it
      // stands. Equal marks side by side can form one fragment, so the character is repeated for
      // its length.
      if (format.objectType() == kKeptCharacter)
        text += QString(end - start, QChar(format.intProperty(kKeptCode)));
      else
        text += fragment.text().mid(start - fragment.position(), end - start);
    }
  }
  return text;
}

}  // namespace

void InsertMemoText(QTextCursor& cursor, const QString& text) {
  if (std::ranges::none_of(text, IsFrameMark)) {
    cursor.insertText(text);
    return;
  }
  // Makes the pieces one step to undo.
  cursor.beginEditBlock();
  qsizetype start = 0;
  // Runs one past the last character to flush the final run: for "ab", U+FDD0, "c", i = 2 inserts
  // "ab" and the mark, i = 4 inserts "c".
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !IsFrameMark(text[i])) continue;
    if (i > start) cursor.insertText(text.mid(start, i - start));
    if (i < text.size()) {
      QTextCharFormat kept = cursor.charFormat();
      kept.setObjectType(kKeptCharacter);
      kept.setProperty(kKeptCode, static_cast<int>(text[i].unicode()));
      cursor.insertText(QString(QChar::ObjectReplacementCharacter), kept);
    }
    start = i + 1;
  }
  cursor.endEditBlock();
}

QString MemoTextOf(const QTextDocument& doc) {
  QString raw = doc.toRawText();
  if (!raw.contains(QChar::ObjectReplacementCharacter)) return Plain(std::move(raw));
  return KeptBetween(doc, 0, doc.characterCount() - 1);
}

QString MemoTextOf(const QTextCursor& selection) {
  QString raw = selection.selectedText();
  if (!raw.contains(QChar::ObjectReplacementCharacter) || selection.document() == nullptr)
    return Plain(std::move(raw));
  return KeptBetween(*selection.document(), selection.selectionStart(), selection.selectionEnd());
}

QString MemoTextOf(const QTextBlock& line) {
  QString raw = line.text();
  if (!raw.contains(QChar::ObjectReplacementCharacter) || line.document() == nullptr) return raw;
  // A block's length counts its separator, which is left out here.
  return KeptBetween(*line.document(), line.position(), line.position() + line.length() - 1);
}

}  // namespace ui
