#include "QtTitleBar.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>

#include "QtAccessible.h"
#include "QtServerDecorations.h"
#include "QtWaylandToplevel.h"

namespace ui {

namespace {

QColor Towards(const QColor& from, const QColor& to, int percent) {
  const auto mix = [percent](int a, int b) { return a + (b - a) * percent / 100; };
  return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

// As wide as the frame Qt draws itself there, so the window's outer size is the same.
constexpr QMargins kFrame(3, 30, 3, 3);
constexpr int kBoxSize = 22;
constexpr int kBoxGap = 4;
constexpr int kGlyphHalf = 5;
constexpr int kIconSize = 20;
constexpr int kTextGap = 8;
const QColor kActiveGlyph(0x30, 0x30, 0x30);
// The header is the window's face shaded a little towards its text, and the edge around the
// window and under the header a line further towards it: a light palette gives a grey header and
// edge, a dark one a dark header with a lighter edge, as the desktops draw their own windows.
constexpr int kHeaderShadePercent = 7;
constexpr int kEdgeShadePercent = 25;
// Caption and box alike, whatever colour the window gives its own text.
const QColor kInactive(0x98, 0x98, 0x98);
constexpr char kName[] = "countedTitleBar";

// A child that covers the whole window, masked to the frame around the client area: the window
// stays the parent of its controls, which are put inside the frame (OwnFrameMargins).
class QtTitleBar final : public QWidget {
 public:
  QtTitleBar(QWidget& window, bool closeBox)
      : QWidget(&window), FCaptionFont(QApplication::font()), FHasCloseBox(closeBox) {
    setObjectName(QLatin1String(kName));
    setMouseTracking(true);
    HideFromAssistiveTools(*this);
    window.installEventFilter(this);
    Fit();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == parent()) {
      switch (e->type()) {
        case QEvent::Resize: Fit(); break;
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
        case QEvent::ActivationChange: update(); break;
        default: break;
      }
    }
    return QWidget::eventFilter(watched, e);
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QWidget& window = *parentWidget();
    const QColor face = window.palette().color(QPalette::Window);
    const QColor ink = window.palette().color(QPalette::WindowText);
    const QColor header = Towards(face, ink, kHeaderShadePercent);
    painter.fillRect(rect(), face);
    painter.fillRect(0, 0, width(), kFrame.top(), header);
    // One pixel wide, inside the frame: the window keeps its outer size.
    painter.setPen(Towards(face, ink, kEdgeShadePercent));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawLine(kFrame.left(), kFrame.top() - 1, width() - 1 - kFrame.right(), kFrame.top() - 1);
    const bool active = window.isActiveWindow();
    const QRect bar = Bar();
    const QRect box = CloseBox();
    int left = bar.left() + kTextGap;
    if (const QIcon icon = window.windowIcon(); !icon.isNull()) {
      const QRect place(left, bar.center().y() - kIconSize / 2 + 1, kIconSize, kIconSize);
      icon.paint(&painter, place, Qt::AlignCenter, active ? QIcon::Normal : QIcon::Disabled);
      left = place.right() + 1 + kTextGap;
    }
    // Centred on the window, as far as the icon and the box leave room.
    const int right = FHasCloseBox ? box.left() - kTextGap : bar.right() - kTextGap;
    const int room = qMin(right - bar.center().x(), bar.center().x() - left);
    const QRect text(bar.center().x() - room, bar.top(), 2 * room, bar.height());
    painter.setFont(FCaptionFont);
    painter.setPen(active ? ink : kInactive);
    painter.drawText(text, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(window.windowTitle(), Qt::ElideRight, text.width()));
    if (!FHasCloseBox) return;
    if (FOverBox || FBoxPressed) painter.fillRect(box, header.darker(FBoxPressed ? 125 : 110));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(active ? kActiveGlyph : kInactive, 1.5));
    const QPointF c = QRectF(box).center();
    painter.drawLine(c + QPointF(-kGlyphHalf, -kGlyphHalf), c + QPointF(kGlyphHalf, kGlyphHalf));
    painter.drawLine(c + QPointF(-kGlyphHalf, kGlyphHalf), c + QPointF(kGlyphHalf, -kGlyphHalf));
  }

  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::RightButton && !CloseBox().contains(e->position().toPoint())) {
      // The compositor's menu for the window, as its own title bars offer.
      if (QWindow* handle = window()->windowHandle())
        ShowCompositorWindowMenu(*handle, mapTo(window(), e->position().toPoint()));
      return;
    }
    if (e->button() != Qt::LeftButton) return;
    if (CloseBox().contains(e->position().toPoint())) {
      FBoxPressed = true;
      update();
    } else if (QWindow* handle = window()->windowHandle()) {
      // The compositor moves the window for as long as the button is held.
      handle->startSystemMove();
    }
  }

  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton || !FBoxPressed) return;
    FBoxPressed = false;
    update();
    // A press that leaves the box before it is released closes nothing.
    if (CloseBox().contains(e->position().toPoint())) window()->close();
  }

  // The window keeps its size: a double click on the bar maximises nothing.
  void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }

  void mouseMoveEvent(QMouseEvent* e) override { SetOverBox(CloseBox().contains(e->position().toPoint())); }

  void leaveEvent(QEvent*) override { SetOverBox(false); }

 private:
  QRect Bar() const { return {kFrame.left(), 0, width() - kFrame.left() - kFrame.right(), kFrame.top()}; }

  // Empty when the window has no close box.
  QRect CloseBox() const {
    if (!FHasCloseBox) return {};
    const QRect bar = Bar();
    return {bar.right() + 1 - kBoxGap - kBoxSize, (bar.height() - kBoxSize) / 2, kBoxSize, kBoxSize};
  }

  void Fit() {
    setGeometry(parentWidget()->rect());
    setMask(QRegion(rect()) - QRegion(rect().marginsRemoved(kFrame)));
    lower();
  }

  void SetOverBox(bool over) {
    if (over == FOverBox) return;
    FOverBox = over;
    update(CloseBox());
  }

  QFont FCaptionFont;
  const bool FHasCloseBox;
  bool FOverBox = false;
  bool FBoxPressed = false;
};

bool QtWouldDrawTitleBars() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
         !qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION") && !CompositorDecoratesWindows();
}

void DrawOwnTitleBar(QWidget& window) {
  const Qt::WindowFlags flags = window.windowFlags();
  // Qt keeps a frame for a window that asks for any box in it.
  constexpr Qt::WindowFlags kBoxes =
      Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
  window.setWindowFlags((flags & ~kBoxes) | Qt::FramelessWindowHint);
  if (window.findChild<QWidget*>(QLatin1String(kName), Qt::FindDirectChildrenOnly) == nullptr)
    new QtTitleBar(window, flags.testFlag(Qt::WindowCloseButtonHint));
}

}  // namespace

void DrawOwnTitleBarWhereQtWould(QWidget& window) {
  if (QtWouldDrawTitleBars()) DrawOwnTitleBar(window);
}

void DrawOwnTitleBarForTesting(QWidget& window) { DrawOwnTitleBar(window); }

QMargins OwnFrameMargins(const QWidget& window) {
  return window.findChild<QWidget*>(QLatin1String(kName), Qt::FindDirectChildrenOnly) != nullptr ? kFrame
                                                                                                 : QMargins();
}

}  // namespace ui
