#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include <cstddef>
#include <string_view>
#include <utility>

#include "QtAccessible.h"
#include "QtDisplayCheck.h"
#include "QtErrorBox.h"
#include "QtIconImage.h"
#include "QtLocale.h"
#include "QtNative.h"
#include "QtWindowClass.h"
#include "ui/WindowIcon.h"

namespace ui {

namespace {

// The last line of defence: an exception must never cross Qt's event loop.
class QtApplication final : public QApplication {
 public:
  QtApplication(int& argc, char** argv, native::TApplicationEvents& events)
      : QApplication(argc, argv), FEvents(events) {}
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (...) {
      FEvents.ShowException();
    }
    return false;
  }

 private:
  native::TApplicationEvents& FEvents;
};

// Qt hands an X window manager the window's icon in the sizes up to this: a larger image would
// only be decoded and held, a 256-pixel one most of the decoding at start-up and a megabyte.
constexpr int kLargestWindowIcon = 64;

// The program's own icon, for every window's title bar and the task switcher.
void SetWindowIcon() {
  QIcon icon;
  for (const TIconImage& image : WindowIconImages()) {
    if (IconImageWidth(image) > kLargestWindowIcon) continue;
    if (const QImage decoded = QtIconImage(image); !decoded.isNull())
      icon.addPixmap(QPixmap::fromImage(decoded));
  }
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

// The application's name is the title, even an empty one: Qt names a window whose caption is
// empty after the application. For an empty name Qt takes the name the program was started by,
// argv[0], which it reads from the arguments it was given.
void NameApplication(const QString& title, char** argv) {
  if (!title.isEmpty() || argv == nullptr || argv[0] == nullptr) {
    QCoreApplication::setApplicationName(title);
    return;
  }
  char* started = argv[0];
  char none[] = "";
  argv[0] = none;
  QCoreApplication::setApplicationName(title);
  argv[0] = started;
}

// Reachable to the end, so that no leak check counts it.
QApplication* keptUntilExit = nullptr;

}  // namespace

TQtApplication::TQtApplication(int& argc, char** argv, native::TApplicationEvents& events)
    : FQt(std::make_unique<QtApplication>(argc, argv, events)) {}

std::unique_ptr<native::TApplication> TQtRealisation::StartApplication(
    int& argc, char** argv, const std::string& title, native::TApplicationEvents& events) const {
  if (const auto reason = UnopenableDisplay(argc, argv)) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), reason->c_str());
    std::exit(1);
  }
  ChooseUtf8CharacterType();
  auto native = std::make_unique<TQtApplication>(argc, argv, events);
  NameApplication(QString::fromStdString(title), argv);
  // Qt gives the windows the application's name as their class, and for an empty one the
  // program file's.
  if (title.empty()) ClassWindowsAs(QString());
  // The name of the program's desktop entry, whose Name is the title: a Wayland desktop matches
  // the window to the entry by it, the application id, and labels its task-bar button from there.
  QGuiApplication::setDesktopFileName(QStringLiteral(COUNTED_APP_ID ".") + QString::fromStdString(title));
  QGuiApplication::setQuitOnLastWindowClosed(false);
  // Where the layouts' font is missing, a face of the same widths keeps captions and lines
  // within the controls the layouts were made for.
  QFont::insertSubstitutions(
      QStringLiteral("MS Sans Serif"),
      {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
  SetWindowIcon();
  return native;
}

TQtApplication::~TQtApplication() {
  // Qt's Wayland connection (6.4 and 6.8 alike) can deadlock while it is torn down: its reading
  // thread waits for a read the main thread will never make, and the program, its window closed,
  // never ends. There the application object is kept until the process ends, as the system
  // then closes the connection anyway.
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) keptUntilExit = FQt.release();
}

std::string TQtRealisation::ProgramFile(int argc, char** argv) const {
  // The executable itself: argv[0] is only the name it was started by (a link, or exec -a). Read
  // with readlink(2): std::filesystem would page in C++ library code for this one call.
  std::string file(256, '\0');
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", file.data(), file.size());
    if (length < 0) {
      file.clear();
      break;
    }
    if (static_cast<std::size_t>(length) < file.size()) {
      file.resize(static_cast<std::size_t>(length));
      break;
    }
    file.resize(file.size() * 2);
  }
  if (!file.empty()) {
    // The kernel's mark for a file replaced on disk since it started is no part of its name.
    constexpr std::string_view kDeleted = " (deleted)";
    if (file.ends_with(kDeleted)) file.resize(file.size() - kDeleted.size());
    return file;
  }
  return argc > 0 && argv[0] != nullptr ? argv[0] : "";
}

void TQtApplication::RunLoop() { QCoreApplication::exec(); }

void TQtApplication::EndLoop() { QCoreApplication::exit(0); }

void TQtApplication::ShowErrorBox(const std::string& title, const std::string& text,
                                  const native::TForm* owner) {
  ExecErrorBox(owner != nullptr ? &WindowOf(*owner) : nullptr, QString::fromStdString(title),
               QString::fromStdString(text));
}

void TQtApplication::Post(std::function<void()> action) {
  QTimer::singleShot(0, FQt.get(), std::move(action));
}

}  // namespace ui
