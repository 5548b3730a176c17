/*
 * Shows a canvas as a Qt widget. Each paint event asks the control's events object for the canvas
 * and copies its raster to the screen, while showing, resizing or a change of screen is reported
 * to that same object.
 */
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include "QtAccessible.h"
#include "QtNative.h"

namespace ui {

namespace {

class QtPaintBox final : public QWidget {
 public:
  QtPaintBox(QWidget* parent, native::TControlEvents& events) : QWidget(parent), FEvents(events) {
    // Qt no longer clears the background before painting, so pixels the image does not cover are
    // left undefined.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    SetAccessibleRole(*this, QAccessible::Graphic);
  }

 protected:
  bool event(QEvent* e) override {
    switch (e->type()) {
      case QEvent::Show:  // also when the window comes back from minimised
      case QEvent::Resize:
      case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
      // Qt has this event only from 6.6 on.
      case QEvent::DevicePixelRatioChange:
#endif
        FEvents.WindowChanged();
        break;
      default: break;
    }
    return QWidget::event(e);
  }

  void paintEvent(QPaintEvent*) override {
    // The QImage below wraps the raster's memory without copying, so the raster must stay
    // unchanged until drawImage returns. Rows have no padding: 100 pixels wide means 400 bytes a
    // row.
    const TRasterImage& raster = NativeOf(FEvents.Paint()).Image();
    // Shown 1:1: the pixels are the canvas's own, whatever the platform draws lines like.
    const QImage image(reinterpret_cast<const uchar*>(raster.Bits()), raster.Width(), raster.Height(),
                       static_cast<qsizetype>(raster.Width()) * 4, QImage::Format_RGB32);
    QPainter painter(this);
    painter.drawImage(0, 0, image);
  }

 private:
  native::TControlEvents& FEvents;
};

}  // namespace

std::unique_ptr<native::TControl> TQtRealisation::CreatePaintBox(native::TForm& parent,
                                                                 native::TControlEvents& events,
                                                                 const TBounds&) const {
  // The bounds are not applied here; Place sets them.
  return std::make_unique<TQtControl>(new QtPaintBox(&WindowOf(parent), events));
}

}  // namespace ui
