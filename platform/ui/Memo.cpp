#include "Memo.h"

#include <QPlainTextEdit>

#include "Form.h"

namespace ui {

namespace {
QPlainTextEdit* NewEdit(QWidget* parent) {
  auto* edit = new QPlainTextEdit(parent);
  edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setTabChangesFocus(true);
  edit->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  edit->setFocusPolicy(Qt::StrongFocus);
  return edit;
}
}  // namespace

TMemo::TMemo(TForm& parent, std::string name, const TBounds& bounds)
    : TControl(parent, std::move(name), NewEdit(parent.Widget()), bounds),
      FLines(std::make_unique<TStrings>(*static_cast<QPlainTextEdit*>(Widget()))) {}

TMemo::~TMemo() = default;

}  // namespace ui
