#pragma once

#include <QPlainTextEdit>

namespace ui {

// The memo's text box. Every way a person ends a line makes a line break of the text, one that
// the line list counts: Shift+Enter, and a line separator (U+2028) in pasted, dropped or composed
// text, would otherwise only break the line on screen, inside one line of the list. Alt with a
// letter types nothing. What it copies is its text as it holds it.
class QtMemoEdit final : public QPlainTextEdit {
 public:
  explicit QtMemoEdit(QWidget* parent) : QPlainTextEdit(parent) {}

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  QMimeData* createMimeDataFromSelection() const override;
  void insertFromMimeData(const QMimeData* source) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
};

}  // namespace ui
