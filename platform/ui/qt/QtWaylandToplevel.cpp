#include "QtWaylandToplevel.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>
#include <xdg-shell-client-protocol.h>

#include <cstdint>

namespace ui {

namespace {

QPlatformNativeInterface* WaylandInterface() {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return nullptr;
  return QGuiApplication::platformNativeInterface();
}

// Null until the window is shown: Qt makes the toplevel then, and a new one each time.
xdg_toplevel* ToplevelOf(QPlatformNativeInterface& native, QWindow& window) {
  if (window.handle() == nullptr) return nullptr;
  return static_cast<xdg_toplevel*>(native.nativeResourceForWindow("xdg_toplevel", &window));
}

}  // namespace

void TellCompositorFixedSize(QWindow& window, QSize size) {
  QPlatformNativeInterface* native = WaylandInterface();
  if (native == nullptr || size.isEmpty()) return;
  if (xdg_toplevel* toplevel = ToplevelOf(*native, window)) {
    xdg_toplevel_set_min_size(toplevel, size.width(), size.height());
    xdg_toplevel_set_max_size(toplevel, size.width(), size.height());
  }
}

void ShowCompositorWindowMenu(QWindow& window, QPoint at) {
  QPlatformNativeInterface* native = WaylandInterface();
  if (native == nullptr) return;
  xdg_toplevel* toplevel = ToplevelOf(*native, window);
  // Qt has a seat once it has had input from one, as this press.
  auto* seat = static_cast<wl_seat*>(native->nativeResourceForIntegration("wl_seat"));
  if (toplevel == nullptr || seat == nullptr) return;
  // The serial of the seat's last input event: the press that asks for the menu.
  const auto serial =
      static_cast<std::uint32_t>(reinterpret_cast<quintptr>(native->nativeResourceForIntegration("serial")));
  xdg_toplevel_show_window_menu(toplevel, seat, serial, at.x(), at.y());
}

}  // namespace ui
