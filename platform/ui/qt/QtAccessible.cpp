#include "QtAccessible.h"

#include <QAccessibleWidget>
#include <QVariant>

#include "QtNative.h"

namespace ui {

namespace {

constexpr char kRoleProperty[] = "countedAccessibleRole";
constexpr char kHiddenProperty[] = "countedAccessibleHidden";

bool IsHidden(const QAccessibleInterface* child) {
  const QObject* object = child != nullptr ? child->object() : nullptr;
  return object != nullptr && object->property(kHiddenProperty).toBool();
}

// A widget of ours in the role it was given, read on each query, so that a role given after the
// object was made still holds. Among its children it lists only those that are not hidden from
// assistive tools.
class QtAccessibleWidget final : public QAccessibleWidget {
 public:
  explicit QtAccessibleWidget(QWidget* widget) : QAccessibleWidget(widget) {}

  QAccessible::Role role() const override {
    const QVariant role = object()->property(kRoleProperty);
    return role.isValid() ? static_cast<QAccessible::Role>(role.toInt()) : QAccessibleWidget::role();
  }

  int childCount() const override { return static_cast<int>(Shown().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QAccessibleInterface*> shown = Shown();
    return index >= 0 && index < shown.size() ? shown.at(index) : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(Shown().indexOf(const_cast<QAccessibleInterface*>(child)));
  }

 private:
  QList<QAccessibleInterface*> Shown() const {
    QList<QAccessibleInterface*> shown;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
      QAccessibleInterface* child = QAccessibleWidget::child(i);
      if (child != nullptr && !IsHidden(child)) shown.push_back(child);
    }
    return shown;
  }
};

QAccessibleInterface* InterfaceFor(const QString&, QObject* object) {
  if (object == nullptr || !object->isWidgetType() || !object->property(kRoleProperty).isValid())
    return nullptr;
  return new QtAccessibleWidget(static_cast<QWidget*>(object));
}

void InstallFactoryOnce() {
  [[maybe_unused]] static const bool installed = (QAccessible::installFactory(&InterfaceFor), true);
}

}  // namespace

void SetAccessibleRole(QWidget& widget, QAccessible::Role role) {
  InstallFactoryOnce();
  widget.setProperty(kRoleProperty, static_cast<int>(role));
  // Qt may already have made and kept a plain object for the widget (Qt 6.8 does when the title
  // is set): that one is dropped, and the next query makes ours.
  QAccessibleInterface* current = QAccessible::queryAccessibleInterface(&widget);
  if (current != nullptr && dynamic_cast<QtAccessibleWidget*>(current) == nullptr)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
}

void HideFromAssistiveTools(QWidget& widget) { widget.setProperty(kHiddenProperty, true); }

// The control's widget takes the name.
void TQtControl::AccessibleNameChanged(const std::string& name) {
  FWidget->setAccessibleName(QString::fromStdString(name));
}

}  // namespace ui
