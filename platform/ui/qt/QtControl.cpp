#include "QtNative.h"

namespace ui {

TControl::TNative::~TNative() { delete FWidget; }

TControl::TControl(TForm& parent, std::string name, std::unique_ptr<TNative> native, const TBounds& bounds)
    : FParent(parent), FName(std::move(name)), FNative(std::move(native)) {
  QWidget& widget = FNative->Widget();
  widget.setObjectName(QString::fromStdString(FName));
  widget.setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

TControl::~TControl() = default;

TBounds TControl::BoundsRect() const {
  const QRect r = FNative->Widget().geometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

bool TControl::Focused() const { return FNative->Widget().hasFocus(); }

void TControl::SetFocus() { FNative->Widget().setFocus(Qt::OtherFocusReason); }

}  // namespace ui
