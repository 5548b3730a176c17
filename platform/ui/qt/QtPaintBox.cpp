#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include "QtAccessible.h"
#include "QtNative.h"
#include "ui/Form.h"
#include "ui/PaintBox.h"

namespace ui {

namespace {

class QtPaintBox final : public QWidget {
 public:
  QtPaintBox(QWidget* parent, TPaintBox* owner) : QWidget(parent), FOwner(owner) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    SetAccessibleRole(*this, QAccessible::Graphic);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    FOwner->Paint();
    const TCanvas& canvas = FOwner->Canvas();
    const TRasterImage& raster = canvas.Native().Image;
    // Shown 1:1: the pixels are the canvas's own, whatever the platform draws lines like.
    const QImage image(reinterpret_cast<const uchar*>(raster.Bits()), raster.Width(), raster.Height(),
                       static_cast<qsizetype>(raster.Width()) * 4, QImage::Format_RGB32);
    QPainter painter(this);
    painter.drawImage(0, 0, image);
  }

 private:
  TPaintBox* FOwner;
};

}  // namespace

TPaintBox::TPaintBox(TForm& parent, std::string name, const TBounds& bounds)
    : TControl(parent, std::move(name), std::make_unique<TNative>(new QtPaintBox(&WindowOf(parent), this)),
               bounds),
      Color(parent.Properties().Color),
      Font(parent.Properties().Font) {}

void TPaintBox::Invalidate() { WidgetOf(*this).update(); }

}  // namespace ui
