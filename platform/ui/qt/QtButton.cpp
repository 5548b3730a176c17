#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "QtKeyRepeats.h"
#include "QtNative.h"
#include "ui/Accelerator.h"

namespace ui {

namespace {

class QtButton final : public QPushButton {
 public:
  QtButton(QWidget* parent, native::TControlEvents& events) : QPushButton(parent), FEvents(events) {
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
  }

  // Qt's accelerator is Alt with the letter only; a Windows button's acts with Shift held too.
  void GrabShiftedAccelerator(const std::string& caption) {
    const char32_t accelerator = CaptionAccelerator(caption);
    if (accelerator == 0) return;
    grabShortcut(QKeyCombination(Qt::AltModifier | Qt::ShiftModifier, Qt::Key(QChar::toUpper(accelerator))));
  }

 protected:
  bool event(QEvent* e) override {
    // Qt's own accelerator animates the click for a while and drops a second press made
    // within it; a dialog button is pressed at once, once for every press, and a held key is
    // one press.
    if (e->type() == QEvent::Shortcut) {
      if (isEnabled() && !KeyPressRepeats()) FEvents.Pressed();
      return true;
    }
    return QPushButton::event(e);
  }

  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      FEvents.Pressed();
      return;
    }
    QPushButton::keyPressEvent(e);
  }

 private:
  native::TControlEvents& FEvents;
};

}  // namespace

std::unique_ptr<native::TControl> TQtRealisation::CreateButton(native::TForm& parent,
                                                               native::TControlEvents& events,
                                                               const std::string& caption,
                                                               const TBounds&) const {
  WatchKeyRepeats();
  auto* button = new QtButton(&WindowOf(parent), events);
  auto native = std::make_unique<TQtControl>(button);
  button->setText(QString::fromStdString(caption));
  button->GrabShiftedAccelerator(caption);
  QObject::connect(button, &QPushButton::clicked, button, [&events] { events.Pressed(); });
  return native;
}

}  // namespace ui
