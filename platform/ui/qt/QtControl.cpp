#include "QtNative.h"
#include "QtTitleBar.h"

namespace ui {

TControl::TNative::~TNative() { delete FWidget; }

TControl::TControl(TForm& parent, std::string name, std::unique_ptr<TNative> native, const TBounds& bounds)
    : FParent(parent), FName(std::move(name)), FNative(std::move(native)) {
  QWidget& widget = FNative->Widget();
  widget.setObjectName(QString::fromStdString(FName));
  const QMargins frame = OwnFrameMargins(WindowOf(parent));
  widget.setGeometry(frame.left() + bounds.Left, frame.top() + bounds.Top, bounds.Width, bounds.Height);
}

TControl::~TControl() = default;

TBounds TControl::BoundsRect() const {
  const QMargins frame = OwnFrameMargins(WindowOf(FParent));
  const QRect r = FNative->Widget().geometry().translated(-frame.left(), -frame.top());
  return {r.x(), r.y(), r.width(), r.height()};
}

bool TControl::Focused() const { return FNative->Widget().hasFocus(); }

void TControl::SetFocus() { FNative->Widget().setFocus(Qt::OtherFocusReason); }

}  // namespace ui
