#include "QtKeyRepeats.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSet>
#include <cstdint>
#include <cstdlib>
#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace ui {

namespace {

constexpr char kWatcherName[] = "countedKeyRepeats";

// The keyboard extension's request that a held key come as presses alone (PerClientFlags with
// DetectableAutoRepeat), made by hand: it is the extension's only use here.
void AskForPressesAlone(xcb_connection_t* c) {
  static xcb_extension_t keyboard = {"XKEYBOARD", 0};
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &keyboard);
  if (extension == nullptr || extension->present == 0) return;
  constexpr std::uint8_t kPerClientFlags = 21;
  constexpr std::uint16_t kCoreKeyboard = 0x100;
  constexpr std::uint32_t kDetectableAutoRepeat = 1;
  struct {
    std::uint8_t Major = 0, Minor = 0;
    std::uint16_t Length = 0;  // the header xcb fills in
    std::uint16_t Device = kCoreKeyboard, Pad = 0;
    std::uint32_t Change = kDetectableAutoRepeat, Value = kDetectableAutoRepeat;
    std::uint32_t ControlsToChange = 0, AutoControls = 0, AutoControlsValues = 0;
  } request;
  // xcb_send_request takes two parts before the request's own for itself.
  iovec parts[3] = {};
  parts[2].iov_base = &request;
  parts[2].iov_len = sizeof request;
  xcb_protocol_request_t protocol{1, &keyboard, kPerClientFlags, 0};
  const unsigned int sequence = xcb_send_request(c, XCB_REQUEST_CHECKED, parts + 2, &protocol);
  xcb_generic_error_t* error = nullptr;
  std::free(xcb_wait_for_reply(c, sequence, &error));
  std::free(error);
}

class QtKeyRepeats final : public QObject {
 public:
  explicit QtKeyRepeats(QObject* parent) : QObject(parent) { setObjectName(kWatcherName); }

  bool Repeating() const { return FRepeating; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    switch (e->type()) {
      // Qt offers each press as a shortcut first, to the focused object and then to its parents,
      // before it hands it on as a key: one press, counted where it is first offered.
      case QEvent::ShortcutOverride: {
        const QObject* focus = QGuiApplication::focusObject();
        if (focus != nullptr && watched != focus) break;
        const auto* key = static_cast<const QKeyEvent*>(e);
        FRepeating = key->isAutoRepeat() || FDown.contains(key->key());
        FDown.insert(key->key());
        break;
      }
      case QEvent::KeyRelease: {
        const auto* key = static_cast<const QKeyEvent*>(e);
        // Wayland sends a repeat as a release and a press, both marked.
        if (!key->isAutoRepeat()) FDown.remove(key->key());
        break;
      }
      // Keys let go in another program's window are not seen.
      case QEvent::ApplicationStateChange:
        if (QGuiApplication::applicationState() != Qt::ApplicationActive) FDown.clear();
        break;
      default: break;
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  QSet<int> FDown;
  bool FRepeating = false;
};

QtKeyRepeats* Watcher() {
  QCoreApplication* application = QCoreApplication::instance();
  // Found by its name as a QObject: Qt 6.8's findChild takes only classes with Q_OBJECT.
  return application != nullptr ? static_cast<QtKeyRepeats*>(application->findChild<QObject*>(
                                      kWatcherName, Qt::FindDirectChildrenOnly))
                                : nullptr;
}

}  // namespace

void WatchKeyRepeats() {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr || Watcher() != nullptr) return;
  application->installEventFilter(new QtKeyRepeats(application));
  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
      x11 != nullptr && x11->connection() != nullptr)
    AskForPressesAlone(x11->connection());
}

bool KeyPressRepeats() {
  const QtKeyRepeats* watcher = Watcher();
  return watcher != nullptr && watcher->Repeating();
}

}  // namespace ui
