/*
 * Carries out a control's operations on the one widget it owns, translating positions between the
 * layout's coordinates and the window's, which also hold any frame the window draws itself.
 */
#include "QtNative.h"
#include "QtTitleBar.h"

namespace ui {

TQtControl::~TQtControl() { delete FWidget; }

void TQtControl::SetName(const std::string& name) { FWidget->setObjectName(QString::fromStdString(name)); }

void TQtControl::Place(const TBounds& bounds) {
  // With margins of 4 left and 30 top, (10, 20) is placed at (14, 50); Bounds subtracts the same
  // margins.
  const QMargins frame = OwnFrameMargins(*FWidget->window());
  FWidget->setGeometry(frame.left() + bounds.Left, frame.top() + bounds.Top, bounds.Width, bounds.Height);
}

TBounds TQtControl::Bounds() const {
  const QMargins frame = OwnFrameMargins(*FWidget->window());
  const QRect r = FWidget->geometry().translated(-frame.left(), -frame.top());
  return {r.x(), r.y(), r.width(), r.height()};
}

bool TQtControl::Focused() const { return FWidget->hasFocus(); }

// Unlike hasFocus, this also holds while the window is inactive.
bool TQtControl::FocusOfWindow() const { return FWidget->window()->focusWidget() == FWidget; }

void TQtControl::SetFocus() { FWidget->setFocus(Qt::OtherFocusReason); }

void TQtControl::Invalidate() { FWidget->update(); }

}  // namespace ui
