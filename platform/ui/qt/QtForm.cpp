#include <QCloseEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <optional>

#include "QtAccessible.h"
#include "QtColor.h"
#include "QtFixedSize.h"
#include "QtNative.h"
#include "QtTitleBar.h"
#include "QtWindowFrame.h"

namespace ui {

namespace {

constexpr int kStandInStretch = 88;

// The face itself, else the first of its stand-ins (see TApplication) that is installed; empty
// when none is.
QString InstalledFace(const QString& face) {
  const QStringList installed = QFontDatabase::families();
  for (const QString& candidate : QStringList{face} + QFont::substitutes(face)) {
    // The name as the database has it: the substitutes are kept in lower case.
    for (const QString& name : installed) {
      if (name.compare(candidate, Qt::CaseInsensitive) == 0) return name;
    }
  }
  return {};
}

// A stand-in face is wider than the small bitmap face the layouts were made for; narrowed to its
// widths, a line such as a GUID stays within its box.
QFont WithStandInWidths(QFont font) {
  const QString face = InstalledFace(font.family());
  if (face.compare(font.family(), Qt::CaseInsensitive) == 0) return font;
  if (!face.isEmpty()) font.setFamily(face);
  font.setStretch(kStandInStretch);
  return font;
}

class QtForm final : public QWidget {
 public:
  explicit QtForm(native::TFormEvents& events) : QWidget(nullptr), FEvents(events) {}

  // The layout's font is given to the window when it is first exposed, before its first paint,
  // its stand-in face chosen then: choosing loads the whole font database, which would otherwise
  // delay the window's map, and a text box built before then would lay out its text in a face
  // that is missing, which has fontconfig sort every face for its fallbacks.
  void SetLayoutFont(const QFont& font) {
    if (FExposed) {
      setFont(WithStandInWidths(font));
      return;
    }
    FLayoutFont = font;
  }

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->accept();
    FEvents.Closed();
  }

  void showEvent(QShowEvent* e) override {
    QWidget::showEvent(e);
    if (!FExposed && windowHandle() != nullptr) windowHandle()->installEventFilter(this);
    if (!FSizeKept && minimumSize() == maximumSize()) {
      FSizeKept = true;
      KeepFixedSize(*this);
    }
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Expose && watched == windowHandle() && !FExposed) {
      FExposed = true;
      watched->removeEventFilter(this);
      if (FLayoutFont) {
        setFont(WithStandInWidths(*FLayoutFont));
        FLayoutFont.reset();
      }
    }
    return QWidget::eventFilter(watched, e);
  }

 private:
  native::TFormEvents& FEvents;
  bool FExposed = false;
  bool FSizeKept = false;
  std::optional<QFont> FLayoutFont;
};

Qt::WindowFlags FlagsFor(const native::TTitleBoxes& boxes) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (boxes.SystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (boxes.Minimize) flags |= Qt::WindowMinimizeButtonHint;
  if (boxes.Maximize) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

// Without the stand-in's narrowing, which the window adds once it is shown.
QFont ToQFont(const TFont& font) {
  // Height < 0 is the character height in pixels; Qt's pixel size is that height.
  QFont result(QString::fromStdString(font.Name));
  result.setStyleHint(QFont::SansSerif);
  result.setPixelSize(font.Height < 0 ? -font.Height : font.Height);
  return result;
}

}  // namespace

std::unique_ptr<native::TForm> TQtRealisation::CreateForm(native::TApplication&,
                                                          native::TFormEvents& events) const {
  return std::make_unique<TQtForm>(events);
}

TQtForm::TQtForm(native::TFormEvents& events) : FWindow(std::make_unique<QtForm>(events)) {
  // What an X11 task bar or icon box may show for the window instead of its caption: the title,
  // which the application is named by.
  FWindow->setWindowIconText(QCoreApplication::applicationName());
}

void TQtForm::Apply(const TFormProperties& properties, const native::TTitleBoxes& boxes,
                    native::TFormRole role) {
  QWidget& w = *FWindow;
  w.setWindowTitle(QString::fromStdString(properties.Caption));
  w.setWindowFlags(FlagsFor(boxes));
  SetAccessibleRole(w, role == native::TFormRole::Dialog ? QAccessible::Dialog : QAccessible::Window);
  if (properties.BorderStyle == TBorderStyle::bsSizeable)
    w.resize(properties.ClientWidth, properties.ClientHeight);
  else {
    DrawOwnTitleBarWhereQtWould(w);
    w.setFixedSize(QSize(properties.ClientWidth, properties.ClientHeight).grownBy(OwnFrameMargins(w)));
  }
  QPalette palette = w.palette();
  palette.setColor(QPalette::Window, ToQColor(properties.Color));
  palette.setColor(QPalette::Button, ToQColor(properties.Color));
  palette.setColor(QPalette::WindowText, ToQColor(properties.Font.Color));
  palette.setColor(QPalette::ButtonText, ToQColor(properties.Font.Color));
  w.setPalette(palette);
  w.setAutoFillBackground(true);
  static_cast<QtForm&>(w).SetLayoutFont(ToQFont(properties.Font));
}

void TQtForm::SetTabOrder(const std::vector<native::TControl*>& order) {
  for (std::size_t i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(&WidgetOf(*order[i - 1]), &WidgetOf(*order[i]));
}

void TQtForm::Show(bool centred) {
  QWidget& window = *FWindow;
  if (centred) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      // The whole window is centred, frame and all. The client area is placed, not the frame: Qt
      // places a frame where it knows it, which before the first show it may not.
      const QRect area = screen->availableGeometry();
      const QMargins frame = WindowFrameMargins(window);
      const QSize outer = window.size().grownBy(frame);
      const TPoint at =
          native::CentredIn({area.x(), area.y(), area.width(), area.height()}, outer.width(), outer.height());
      window.setGeometry(QRect(QPoint(at.X + frame.left(), at.Y + frame.top()), window.size()));
    }
  }
  window.show();
  window.activateWindow();
}

void TQtForm::Close() { FWindow->close(); }

bool TQtForm::Visible() const { return FWindow->isVisible(); }

}  // namespace ui
