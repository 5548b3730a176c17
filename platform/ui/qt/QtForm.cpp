#include <QCloseEvent>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include "QtAccessible.h"
#include "QtColor.h"
#include "QtFixedSize.h"
#include "QtNative.h"
#include "QtWindowFrame.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace ui {

namespace {

constexpr int kStandInStretch = 88;

// A stand-in face (see TApplication) is wider than the small bitmap face the layouts were made
// for; narrowed to its widths, a line such as a GUID stays within its box.
QFont WithStandInWidths(QFont font) {
  if (QFontInfo(font).family() != font.family()) font.setStretch(kStandInStretch);
  return font;
}

class QtForm final : public QWidget {
 public:
  explicit QtForm(TForm* owner) : QWidget(nullptr), FOwner(owner) {}

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->accept();
    if (TApplication::Instance().MainForm() == FOwner) QCoreApplication::exit(0);
  }

  // Which face stands in is asked when the window is first exposed, before its first paint:
  // asking loads the whole font database, which would otherwise delay the window's map.
  void showEvent(QShowEvent* e) override {
    QWidget::showEvent(e);
    if (!FStandInChosen && windowHandle() != nullptr) windowHandle()->installEventFilter(this);
    if (!FSizeKept && minimumSize() == maximumSize()) {
      FSizeKept = true;
      KeepFixedSize(*this);
    }
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Expose && watched == windowHandle() && !FStandInChosen) {
      FStandInChosen = true;
      watched->removeEventFilter(this);
      setFont(WithStandInWidths(font()));
    }
    return QWidget::eventFilter(watched, e);
  }

 private:
  TForm* FOwner;
  bool FStandInChosen = false;
  bool FSizeKept = false;
};

Qt::WindowFlags FlagsFor(TBorderStyle style, TBorderIcons icons) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (icons.biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  // A dialog frame has no minimise or maximise box, whatever the icons say.
  if (style != TBorderStyle::bsDialog) {
    if (icons.biMinimize) flags |= Qt::WindowMinimizeButtonHint;
    if (icons.biMaximize) flags |= Qt::WindowMaximizeButtonHint;
  }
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

TForm::TNative::TNative(TForm& owner) : FWindow(std::make_unique<QtForm>(&owner)) {
  // What an X11 task bar or icon box may show for the window instead of its caption.
  FWindow->setWindowIconText(QString::fromStdString(TApplication::Instance().Title()));
}

TForm::TForm() : FNative(std::make_unique<TNative>(*this)) {}

TForm::~TForm() {
  // Controls first: each removes its widget from the window.
  FControls.clear();
}

void TForm::Apply(const TFormProperties& properties) {
  FProperties = properties;
  QWidget& w = FNative->Window();
  w.setWindowTitle(QString::fromStdString(properties.Caption));
  w.setWindowFlags(FlagsFor(properties.BorderStyle, properties.BorderIcons));
  SetAccessibleRole(
      w, properties.BorderStyle == TBorderStyle::bsDialog ? QAccessible::Dialog : QAccessible::Window);
  if (properties.BorderStyle == TBorderStyle::bsSizeable)
    w.resize(properties.ClientWidth, properties.ClientHeight);
  else
    w.setFixedSize(properties.ClientWidth, properties.ClientHeight);
  QPalette palette = w.palette();
  palette.setColor(QPalette::Window, ToQColor(properties.Color));
  palette.setColor(QPalette::Button, ToQColor(properties.Color));
  palette.setColor(QPalette::WindowText, ToQColor(properties.Font.Color));
  palette.setColor(QPalette::ButtonText, ToQColor(properties.Font.Color));
  w.setPalette(palette);
  w.setAutoFillBackground(true);
  w.setFont(ToQFont(properties.Font));
}

void TForm::SetTabOrder(const std::vector<TControl*>& order) {
  for (std::size_t i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(&WidgetOf(*order[i - 1]), &WidgetOf(*order[i]));
  // The first stop has the focus when the window first becomes active.
  if (!order.empty()) order.front()->SetFocus();
}

TControl* TForm::ActiveControl() const {
  const QWidget* focus = FNative->Window().focusWidget();
  for (const auto& control : FControls)
    if (&WidgetOf(*control) == focus) return control.get();
  return nullptr;
}

void TForm::Show() {
  QWidget& window = FNative->Window();
  if (FProperties.Position == TPosition::poScreenCenter) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      // The whole window is centred, frame and all. The client area is placed, not the frame: Qt
      // places a frame where it knows it, which before the first show it may not.
      const QRect area = screen->availableGeometry();
      const QMargins frame = WindowFrameMargins(window);
      const QSize outer = window.size().grownBy(frame);
      const QPoint client(area.x() + (area.width() - outer.width()) / 2 + frame.left(),
                          area.y() + (area.height() - outer.height()) / 2 + frame.top());
      window.setGeometry(QRect(client, window.size()));
    }
  }
  window.show();
  window.activateWindow();
}

void TForm::Close() { FNative->Window().close(); }

bool TForm::Visible() const { return FNative->Window().isVisible(); }

}  // namespace ui
