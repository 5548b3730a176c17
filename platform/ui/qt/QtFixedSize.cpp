#include "QtFixedSize.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

namespace ui {

namespace {

// A compositor that keeps a fixed window's size may never answer the request; one that grants it
// answers within a frame.
constexpr int kUnansweredMs = 2000;

class TFixedSizeKeeper final : public QObject {
 public:
  TFixedSizeKeeper(QWidget& window, QWindow& handle)
      : QObject(&window), FWindow(window), FHandle(handle), FFixed(window.minimumSize()) {
    connect(&handle, &QWindow::windowStateChanged, this, &TFixedSizeKeeper::StateChanged);
    connect(&handle, &QWindow::widthChanged, this, &TFixedSizeKeeper::Resized);
    connect(&handle, &QWindow::heightChanged, this, &TFixedSizeKeeper::Resized);
    FUnanswered.setSingleShot(true);
    FUnanswered.setInterval(kUnansweredMs);
    connect(&FUnanswered, &QTimer::timeout, this, &TFixedSizeKeeper::Refix);
  }

 private:
  void StateChanged(Qt::WindowState state) {
    if (state != Qt::WindowMaximized) return;
    // Before the compositor's answer comes: Qt would hold the window to its maximum size, and the
    // compositor ends a client whose maximised window is not of the size it gave.
    FWindow.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Qt asks the compositor only for a state other than the one it last heard of: not at once.
    QTimer::singleShot(0, this, [this] { FHandle.setWindowStates(Qt::WindowNoState); });
    FUnanswered.start();
  }

  // The compositor's answer to the normal state gives the window its size from before.
  void Resized() {
    if (FWindow.maximumSize() == FFixed) return;
    if (FHandle.size() != FFixed)
      FGrown = true;
    else if (FGrown && FHandle.windowStates() == Qt::WindowNoState)
      Refix();
  }

  void Refix() {
    FUnanswered.stop();
    FGrown = false;
    if (FWindow.maximumSize() != FFixed) FWindow.setFixedSize(FFixed);
  }

  QWidget& FWindow;
  QWindow& FHandle;
  const QSize FFixed;
  QTimer FUnanswered;
  bool FGrown = false;
};

}  // namespace

void KeepFixedSize(QWidget& window) {
  QWindow* handle = window.windowHandle();
  if (handle == nullptr || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  new TFixedSizeKeeper(window, *handle);
}

}  // namespace ui
