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

// A widget of ours in the role it was given. Among its children it lists only those that are not
// hidden from assistive tools.
class QtAccessibleWidget final : public QAccessibleWidget {
 public:
  QtAccessibleWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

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
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  const QVariant role = object->property(kRoleProperty);
  if (!role.isValid()) return nullptr;
  return new QtAccessibleWidget(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
}

void InstallFactoryOnce() {
  [[maybe_unused]] static const bool installed = (QAccessible::installFactory(&InterfaceFor), true);
}

}  // namespace

void SetAccessibleRole(QWidget& widget, QAccessible::Role role) {
  InstallFactoryOnce();
  widget.setProperty(kRoleProperty, static_cast<int>(role));
}

void HideFromAssistiveTools(QWidget& widget) { widget.setProperty(kHiddenProperty, true); }

// The control's widget takes the name.
void TControl::NativeAccessibleNameChanged() {
  WidgetOf(*this).setAccessibleName(QString::fromStdString(FAccessibleName));
}

}  // namespace ui
