#include "QtErrorBox.h"

#include <QEvent>
#include <QMessageBox>
#include <QShowEvent>
#include <QTimer>

#include "QtFixedSize.h"
#include "QtTitleBar.h"

namespace ui {

namespace {

// The title bar of a window that cannot be resized: its caption, the system menu and the close
// box. A box that could be minimised on its own would leave its window blocked with no box in sight.
constexpr Qt::WindowFlags kBoxFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                      Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

class QtErrorBox final : public QMessageBox {
 public:
  QtErrorBox(QWidget* owner, const QString& title, const QString& text)
      : QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok, owner, kBoxFlags) {
    setObjectName(QStringLiteral("ErrorBox"));
    DrawOwnTitleBarWhereQtWould(*this);
    // The box lays out its text and button inside the frame it draws itself, if any.
    setContentsMargins(OwnFrameMargins(*this));
    if (owner != nullptr) owner->installEventFilter(this);
  }

 protected:
  void showEvent(QShowEvent* e) override {
    QMessageBox::showEvent(e);
    // The box has taken its fixed size by now.
    if (!FSizeKept && minimumSize() == maximumSize()) {
      FSizeKept = true;
      KeepFixedSize(*this);
    }
  }

  // A compositor that lets the blocked window rise over the box, and activates it, would leave
  // the user a window that takes no input and no box to answer: the box comes back to the front.
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == parent() && e->type() == QEvent::WindowActivate && isVisible())
      QTimer::singleShot(0, this, [this] {
        if (!isVisible()) return;
        raise();
        activateWindow();
      });
    return QMessageBox::eventFilter(watched, e);
  }

 private:
  bool FSizeKept = false;
};

}  // namespace

void ExecErrorBox(QWidget* owner, const QString& title, const QString& text) {
  QtErrorBox box(owner, title, text);
  box.exec();
}

}  // namespace ui
