#include <QFont>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "QtColor.h"
#include "QtDisplayCheck.h"
#include "QtNative.h"
#include "ui/Application.h"
#include "ui/raster/SystemColors.h"

namespace ui {

namespace {

// The last line of defence: an exception must never cross Qt's event loop.
class QtApplication final : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (...) {
      TApplication::Instance().HandleException();
    }
    return false;
  }
};

}  // namespace

TApplication::TNative::TNative(int& argc, char** argv) : FQt(std::make_unique<QtApplication>(argc, argv)) {}

TApplication::TNative* TApplication::StartNative(int& argc, char** argv, const std::string& title) {
  if (const auto reason = UnopenableDisplay(argc, argv)) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), reason->c_str());
    std::exit(1);
  }
  auto* native = new TNative(argc, argv);
  QCoreApplication::setApplicationName(QString::fromStdString(title));
  QGuiApplication::setQuitOnLastWindowClosed(false);
  // Where the layouts' font is missing, a face of the same widths keeps captions and lines
  // within the controls the layouts were made for.
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
  SetSystemColorSource(&SystemColorFromPalette);
  return native;
}

void TApplication::TNativeDeleter::operator()(TNative* native) const noexcept {
  SetSystemColorSource(nullptr);
  delete native;
}

std::string TApplication::ProgramFile(int argc, char** argv) {
  return argc > 0 && argv[0] != nullptr ? argv[0] : "";
}

void TApplication::RunNativeLoop() { QCoreApplication::exec(); }

void TApplication::ShowNativeErrorBox(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(FTitle), QString::fromStdString(text),
                  QMessageBox::Ok);
  box.setObjectName(QStringLiteral("ErrorBox"));
  box.exec();
}

void TApplication::PostToLoop(std::function<void()> action) {
  QTimer::singleShot(0, &FNative->Qt(), std::move(action));
}

}  // namespace ui
