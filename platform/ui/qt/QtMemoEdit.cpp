#include "QtMemoEdit.h"

#include <QKeyEvent>
#include <QMimeData>

namespace ui {

namespace {

bool HasLineSeparator(const QString& text) { return text.contains(QChar::LineSeparator); }

// The text box turns "\n" (and CR LF, CR, U+2029) into line breaks of its own.
QString WithPlainBreaks(QString text) { return text.replace(QChar::LineSeparator, QLatin1Char('\n')); }

}  // namespace

void QtMemoEdit::keyPressEvent(QKeyEvent* e) {
  // Alt with a key is a command for the window (an accelerator or nothing), never text.
  if ((e->modifiers() & Qt::AltModifier) && !(e->modifiers() & Qt::ControlModifier)) {
    e->ignore();
    return;
  }
  if (!e->matches(QKeySequence::InsertLineSeparator)) {
    QPlainTextEdit::keyPressEvent(e);
    return;
  }
  // The same key without Shift: Enter, which inserts a line break.
  QKeyEvent enter(e->type(), e->key(), e->modifiers() & ~Qt::ShiftModifier, e->nativeScanCode(),
                  e->nativeVirtualKey(), e->nativeModifiers(), e->text(), e->isAutoRepeat(), e->count());
  QPlainTextEdit::keyPressEvent(&enter);
  e->setAccepted(enter.isAccepted());
}

void QtMemoEdit::insertFromMimeData(const QMimeData* source) {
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
