#include "QtWindowClass.h"

#include <QGuiApplication>

#ifdef COUNTED_UI_XCB
#include <xcb/xcb.h>

#include <QByteArray>
#include <QEvent>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdint>
#include <cstdlib>
#include <utility>
#endif

namespace ui {

#ifdef COUNTED_UI_XCB
namespace {

// The instance part of the class Qt gave `window`, or none.
QByteArray InstanceOf(xcb_connection_t* c, xcb_window_t window) {
  const auto cookie = xcb_get_property(c, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 1024);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
  if (reply == nullptr) return {};
  const QByteArray both(static_cast<const char*>(xcb_get_property_value(reply)),
                        xcb_get_property_value_length(reply));
  std::free(reply);
  return both.left(both.indexOf('\0'));
}

// Qt sets a window's class as it creates the X window, before the window is mapped, when a
// window manager reads it: the class is set again right after.
class TWindowClasser final : public QObject {
 public:
  TWindowClasser(xcb_connection_t* connection, QByteArray className)
      : QObject(qGuiApp), FConnection(connection), FClass(std::move(className)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(e)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated)
      if (auto* window = qobject_cast<QWindow*>(watched); window != nullptr && window->isTopLevel())
        SetClass(static_cast<xcb_window_t>(window->winId()));
    return false;
  }

 private:
  void SetClass(xcb_window_t window) const {
    // Two strings, each ended by a zero byte.
    const QByteArray both = InstanceOf(FConnection, window) + '\0' + FClass + '\0';
    xcb_change_property(FConnection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(both.size()), both.constData());
    xcb_flush(FConnection);
  }

  xcb_connection_t* FConnection;
  QByteArray FClass;
};

}  // namespace
#endif

void ClassWindowsAs(const QString& title) {
#ifdef COUNTED_UI_XCB
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  qGuiApp->installEventFilter(new TWindowClasser(x11->connection(), title.toLocal8Bit()));
#else
  (void)title;
#endif
}

}  // namespace ui
