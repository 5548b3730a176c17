#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "QtKeyRepeats.h"
#include "QtNative.h"
#include "ui/Button.h"

namespace ui {

namespace {

class QtButton final : public QPushButton {
 public:
  QtButton(QWidget* parent, TButton* owner) : QPushButton(parent), FOwner(owner) {
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
  }

  // Qt's accelerator is Alt with the letter only; a Windows button's acts with Shift held too.
  void GrabShiftedAccelerator() {
    const QKeySequence accelerator = QKeySequence::mnemonic(text());
    if (accelerator.isEmpty()) return;
    const QKeyCombination alt = accelerator[0];
    grabShortcut(QKeyCombination(alt.keyboardModifiers() | Qt::ShiftModifier, alt.key()));
  }

 protected:
  bool event(QEvent* e) override {
    // Qt's own accelerator animates the click for a while and drops a second press made
    // within it; a dialog button is pressed at once, once for every press, and a held key is
    // one press.
    if (e->type() == QEvent::Shortcut) {
      if (isEnabled() && !KeyPressRepeats()) FOwner->Click();
      return true;
    }
    return QPushButton::event(e);
  }

  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      FOwner->Click();
      return;
    }
    QPushButton::keyPressEvent(e);
  }

 private:
  TButton* FOwner;
};

}  // namespace

std::unique_ptr<native::TControl> TQtRealisation::CreateButton(native::TForm& parent, TButton& owner,
                                                               const std::string& caption,
                                                               const TBounds&) const {
  WatchKeyRepeats();
  auto* button = new QtButton(&WindowOf(parent), &owner);
  auto native = std::make_unique<TQtControl>(button);
  button->setText(QString::fromStdString(caption));
  button->GrabShiftedAccelerator();
  QObject::connect(button, &QPushButton::clicked, button, [&owner] { owner.Click(); });
  return native;
}

}  // namespace ui
