#include "QtServerDecorations.h"

#include <wayland-client.h>

#include <cstdint>
#include <cstring>

namespace ui {

namespace {

void Announced(void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
  if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) *static_cast<bool*>(data) = true;
}

void Withdrawn(void*, wl_registry*, std::uint32_t) {}

bool AskCompositor() {
  // The compositor that Qt has connected to: WAYLAND_DISPLAY, or Wayland's default name.
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return false;
  bool offered = false;
  static const wl_registry_listener kListener = {&Announced, &Withdrawn};
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kListener, &offered);
  // Every global is announced before the answer to this round trip.
  if (wl_display_roundtrip(display) < 0) offered = false;
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return offered;
}

}  // namespace

bool CompositorDecoratesWindows() {
  static const bool decorates = AskCompositor();
  return decorates;
}

}  // namespace ui
