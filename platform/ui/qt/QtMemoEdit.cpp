#include "QtMemoEdit.h"

#include <QKeyEvent>
#include <QMimeData>

#include "QtMemoText.h"

namespace ui {

namespace {

bool HasLineSeparator(const QString& text) { return text.contains(QChar::LineSeparator); }
bool HasFrameMark(const QString& text) {
  return text.contains(QChar(0xFDD0)) || text.contains(QChar(0xFDD1));
}

// The text box turns "\n" (and CR LF, CR, U+2029) into line breaks of its own.
QString WithPlainBreaks(QString text) { return text.replace(QChar::LineSeparator, QLatin1Char('\n')); }

// Alt with a character key is a command, as an accelerator is, and never typing. Ctrl+Alt is
// left alone: on Windows it is AltGr, which types.
bool IsAltChord(const QKeyEvent& e) {
  const Qt::KeyboardModifiers held = e.modifiers();
  return held.testFlag(Qt::AltModifier) && !held.testFlag(Qt::ControlModifier) && !e.text().isEmpty() &&
         e.text().at(0).isPrint();
}

// Ctrl+Alt types what AltGr gives, a printable character; a Tab it gives is not typed, as on Windows.
bool IsControlAltControlCharacter(const QKeyEvent& e) {
  const Qt::KeyboardModifiers held = e.modifiers();
  return held.testFlag(Qt::AltModifier) && held.testFlag(Qt::ControlModifier) && !e.text().isEmpty() &&
         e.text().at(0).category() == QChar::Other_Control;
}

}  // namespace

void QtMemoEdit::keyPressEvent(QKeyEvent* e) {
  if (IsAltChord(*e) || IsControlAltControlCharacter(*e)) {
    // One that no button answers leaves the text as it is, as in a Windows edit box.
    e->ignore();
    return;
  }
  // Enter with Shift or with Control ends the line as Enter does, as in a Windows edit box (with
  // both it does nothing there either); Qt would put a line separator for Shift+Enter and nothing
  // for Control+Enter.
  const Qt::KeyboardModifiers held = e->modifiers() & ~Qt::KeypadModifier;
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (!enter || (held != Qt::ShiftModifier && held != Qt::ControlModifier)) {
    QPlainTextEdit::keyPressEvent(e);
    return;
  }
  QKeyEvent plain(e->type(), e->key(), e->modifiers() & ~held, e->nativeScanCode(), e->nativeVirtualKey(),
                  e->nativeModifiers(), e->text(), e->isAutoRepeat(), static_cast<quint16>(e->count()));
  QPlainTextEdit::keyPressEvent(&plain);
  e->setAccepted(plain.isAccepted());
}

QMimeData* QtMemoEdit::createMimeDataFromSelection() const {
  auto* copied = new QMimeData;
  copied->setText(MemoTextOf(textCursor()));
  return copied;
}

void QtMemoEdit::insertFromMimeData(const QMimeData* source) {
  if (source != nullptr && source->hasText() && HasFrameMark(source->text())) {
    // Qt's own insertion would break the line at each of them.
    QTextCursor cursor = textCursor();
    InsertMemoText(cursor, WithPlainBreaks(source->text()));
    setTextCursor(cursor);
    ensureCursorVisible();
    return;
  }
  if (source == nullptr || !source->hasText() || !HasLineSeparator(source->text())) {
    QPlainTextEdit::insertFromMimeData(source);
    return;
  }
  QMimeData plain;
  plain.setText(WithPlainBreaks(source->text()));
  QPlainTextEdit::insertFromMimeData(&plain);
}

void QtMemoEdit::inputMethodEvent(QInputMethodEvent* e) {
  if (!HasLineSeparator(e->commitString())) {
    QPlainTextEdit::inputMethodEvent(e);
    return;
  }
  QInputMethodEvent plain(e->preeditString(), e->attributes());
  plain.setCommitString(WithPlainBreaks(e->commitString()), e->replacementStart(), e->replacementLength());
  QPlainTextEdit::inputMethodEvent(&plain);
  e->setAccepted(plain.isAccepted());
}

}  // namespace ui
