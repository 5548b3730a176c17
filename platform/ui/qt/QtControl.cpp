#include "QtNative.h"

namespace ui {

TQtControl::~TQtControl() { delete FWidget; }

void TQtControl::SetName(const std::string& name) { FWidget->setObjectName(QString::fromStdString(name)); }

void TQtControl::Place(const TBounds& bounds) {
  FWidget->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

TBounds TQtControl::Bounds() const {
  const QRect r = FWidget->geometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

bool TQtControl::Focused() const { return FWidget->hasFocus(); }

bool TQtControl::FocusOfWindow() const { return FWidget->window()->focusWidget() == FWidget; }

void TQtControl::SetFocus() { FWidget->setFocus(Qt::OtherFocusReason); }

void TQtControl::Invalidate() { FWidget->update(); }

}  // namespace ui
