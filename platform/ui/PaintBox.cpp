#include "PaintBox.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "Application.h"
#include "Form.h"

namespace ui {

namespace {

class QtPaintBox final : public QWidget {
 public:
  QtPaintBox(QWidget* parent, TPaintBox* owner) : QWidget(parent), FOwner(owner) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    FOwner->Paint();
    const TCanvas& canvas = FOwner->Canvas();
    // Shown 1:1: the pixels are the canvas's own, whatever the platform draws lines like.
    const QImage image(reinterpret_cast<const uchar*>(canvas.Bits()), canvas.Width(), canvas.Height(),
                       canvas.Width() * 4, QImage::Format_RGB32);
    QPainter painter(this);
    painter.drawImage(0, 0, image);
  }

 private:
  TPaintBox* FOwner;
};

}  // namespace

TPaintBox::TPaintBox(TForm& parent, std::string name, const TBounds& bounds)
    : TControl(parent, std::move(name), new QtPaintBox(parent.Widget(), this), bounds),
      Color(parent.Properties().Color),
      Font(parent.Properties().Font) {}

void TPaintBox::Invalidate() { Widget()->update(); }

void TPaintBox::Paint() {
  ++FPaintCount;
  const TBounds bounds = BoundsRect();
  // Resizing clears the image; the fill below paints every pixel anyway.
  if (FCanvas.Width() != bounds.Width || FCanvas.Height() != bounds.Height)
    FCanvas.SetSize(bounds.Width, bounds.Height);
  FCanvas.Brush.Color = Parent().Properties().Color;
  FCanvas.FillRect(0, 0, bounds.Width, bounds.Height);
  FCanvas.Font = Font;
  FCanvas.Brush.Color = Color;
  if (OnPaint) TApplication::Instance().DispatchDeferred([this] { OnPaint(this); });
}

}  // namespace ui
