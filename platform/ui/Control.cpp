#include "Control.h"

#include <QWidget>

#include "Form.h"

namespace ui {

TControl::TControl(TForm& parent, std::string name, QWidget* widget, const TBounds& bounds)
    : FParent(parent), FName(std::move(name)), FWidget(widget) {
  FWidget->setObjectName(QString::fromStdString(FName));
  FWidget->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

TControl::~TControl() { delete FWidget; }

TBounds TControl::BoundsRect() const {
  const QRect r = FWidget->geometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

bool TControl::Focused() const { return FWidget->hasFocus(); }

void TControl::SetFocus() { FWidget->setFocus(Qt::OtherFocusReason); }

}  // namespace ui
