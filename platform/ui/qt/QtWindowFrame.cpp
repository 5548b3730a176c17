#include "QtWindowFrame.h"

#include <QGuiApplication>

#ifdef COUNTED_UI_XCB
#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QThread>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>
#endif

namespace ui {

#ifdef COUNTED_UI_XCB
namespace {

// xcb's replies are freed with free().
template <class T>
std::unique_ptr<T, decltype(&std::free)> Owned(T* reply) {
  return {reply, &std::free};
}

// A window manager that took long to answer would only delay the window's first show by this.
constexpr int kAnswerTimeoutMs = 500;
// A window manager answers within a fraction of a millisecond; each look is one round trip.
constexpr unsigned long kAnswerPollUs = 200;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  const auto reply = Owned(xcb_intern_atom_reply(c, cookie, nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The 32-bit values of a property, empty when it is missing or of another type.
std::vector<std::uint32_t> Cardinals(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                     xcb_atom_t type) {
  const auto cookie = xcb_get_property(c, 0, window, property, type, 0, 1024);
  const auto reply = Owned(xcb_get_property_reply(c, cookie, nullptr));
  if (!reply || reply->type != type || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// A running window manager that says it answers frame requests. Its check window must name
// itself: a root property left behind by a window manager that has ended does not count.
bool ManagerAnswersFrameRequests(xcb_connection_t* c, xcb_window_t root, xcb_atom_t request) {
  const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
  const auto fromRoot = Cardinals(c, root, check, XCB_ATOM_WINDOW);
  if (fromRoot.size() != 1) return false;
  const auto fromItself = Cardinals(c, fromRoot[0], check, XCB_ATOM_WINDOW);
  if (fromItself.size() != 1 || fromItself[0] != fromRoot[0]) return false;
  const auto supported = Cardinals(c, root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
  return std::ranges::find(supported, request) != supported.end();
}

std::optional<QMargins> AskedFrameMargins(QWidget& window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return std::nullopt;
  xcb_connection_t* c = x11->connection();
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
  if (!ManagerAnswersFrameRequests(c, root, request)) return std::nullopt;
  // The native window, created here if need be, with the flags that decide its frame.
  const auto own = static_cast<xcb_window_t>(window.winId());

  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = own;
  message.type = request;
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(c);

  // The answer is a property on the window, set once the window manager has read the request.
  const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
  // It is in the screen's pixels; the window is placed in Qt's own, larger on a scaled screen.
  const qreal ratio = window.devicePixelRatioF();
  const auto logical = [ratio](std::uint32_t value) { return qRound(value / ratio); };
  QElapsedTimer waited;
  waited.start();
  do {
    const auto values = Cardinals(c, own, extents, XCB_ATOM_CARDINAL);
    // Left, right, top, bottom.
    if (values.size() == 4)
      return QMargins(logical(values[0]), logical(values[2]), logical(values[1]), logical(values[3]));
    QThread::usleep(kAnswerPollUs);
  } while (waited.elapsed() < kAnswerTimeoutMs);
  return std::nullopt;
}

}  // namespace
#endif

QMargins WindowFrameMargins(QWidget& window) {
  if (window.isVisible()) {
    const QRect frame = window.frameGeometry(), client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
  }
#ifdef COUNTED_UI_XCB
  if (QGuiApplication::platformName() == QLatin1String("xcb"))
    if (const auto asked = AskedFrameMargins(window)) return *asked;
#endif
  return {};
}

}  // namespace ui
