#include "QtFixedSize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include "QtWaylandToplevel.h"

namespace ui {

namespace {

constexpr Qt::WindowStates kFillingStates = Qt::WindowMaximized | Qt::WindowFullScreen;
const QSize kNoLimit(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

class TFixedSizeKeeper final : public QObject {
 public:
  TFixedSizeKeeper(QWidget& window, QWindow& handle) : QObject(&window), FWindow(window), FHandle(handle) {
    FWindow.setMaximumSize(kNoLimit);
    connect(&handle, &QWindow::visibleChanged, this, [this](bool visible) { FUntold = visible; });
    connect(&handle, &QWindow::windowStateChanged, this, &TFixedSizeKeeper::StateChanged);
    window.installEventFilter(this);
    handle.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    // A window that lays itself out again (a message box does) fixes its size anew.
    if (watched == &FWindow && e->type() == QEvent::LayoutRequest)
      QTimer::singleShot(0, this, &TFixedSizeKeeper::Unlimit);
    // Qt makes a new toplevel each time the window is shown, and tells it a size of no limit;
    // the window's first frame on it, by which the compositor shows it, follows the first expose.
    if (FUntold && watched == &FHandle && e->type() == QEvent::Expose) {
      FUntold = false;
      Unlimit();
      TellCompositorFixedSize(FHandle, FWindow.minimumSize());
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  void Unlimit() {
    if (FWindow.maximumSize() == kNoLimit) return;
    FWindow.setMaximumSize(kNoLimit);
    if (!FUntold) TellCompositorFixedSize(FHandle, FWindow.minimumSize());
  }

  // The window already fills the size it was given: it asks for its own back, which the
  // compositor answers with a frame of the window's size from before.
  void StateChanged(Qt::WindowState state) {
    if (!kFillingStates.testFlag(state)) return;
    // Qt asks the compositor only for a state other than the one it last heard of: not at once.
    QTimer::singleShot(0, this, [this] {
      if (FHandle.windowStates() & kFillingStates) FHandle.setWindowStates(Qt::WindowNoState);
    });
  }

  QWidget& FWindow;
  QWindow& FHandle;
  // Shown while the keeper is made, as the window is about to be.
  bool FUntold = true;
};

}  // namespace

void KeepFixedSize(QWidget& window) {
  QWindow* handle = window.windowHandle();
  if (handle == nullptr || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  new TFixedSizeKeeper(window, *handle);
}

}  // namespace ui
