#include "Bevel.h"

#include <QPainter>
#include <QWidget>

#include "Form.h"
#include "QtColor.h"

namespace ui {

namespace {

class QtBevel final : public QWidget {
 public:
  QtBevel(QWidget* parent, TBevel* owner) : QWidget(parent), FOwner(owner) { setFocusPolicy(Qt::NoFocus); }

 protected:
  // Only the frame is drawn; inside, the window shows through. The top-right and bottom-left
  // corners belong to the bottom-right colour.
  void paintEvent(QPaintEvent*) override {
    const bool lowered = FOwner->Style == TBevelStyle::bsLowered;
    const QColor topLeft = ToQColor(lowered ? clBtnShadow : clBtnHighlight);
    const QColor bottomRight = ToQColor(lowered ? clBtnHighlight : clBtnShadow);
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, w - 1, 1), topLeft);
    painter.fillRect(QRect(0, 0, 1, h - 1), topLeft);
    painter.fillRect(QRect(w - 1, 0, 1, h), bottomRight);
    painter.fillRect(QRect(0, h - 1, w, 1), bottomRight);
  }

 private:
  TBevel* FOwner;
};

}  // namespace

TBevel::TBevel(TForm& parent, std::string name, const TBounds& bounds)
    : TControl(parent, std::move(name), new QtBevel(parent.Widget(), this), bounds) {}

}  // namespace ui
