/*
 * Asks Qt's accessibility layer what an assistive tool is told of a form or a control: its role,
 * name and press shortcut. Both ToldOf overloads start at the window's interface, and the one for
 * a control then searches that interface's direct children for the one standing for the control's
 * widget. Read turns the interface found into a TTold.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <stdexcept>

#include "ui/qt/QtNative.h"
#include "ui/testing/AssistiveTools.h"

namespace ui::testing {

namespace {

TToldRole RoleOf(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Dialog: return TToldRole::Dialog;
    case QAccessible::Window: return TToldRole::Window;
    case QAccessible::Button: return TToldRole::Button;
    case QAccessible::EditableText: return TToldRole::Text;
    case QAccessible::Graphic: return TToldRole::Image;
    default: return TToldRole::Other;
  }
}

TTold Read(QAccessibleInterface& object) {
  TTold told{RoleOf(object.role()), object.text(QAccessible::Name).toStdString(), ""};
  if (QAccessibleActionInterface* actions = object.actionInterface()) {
    // Only the first key bound to pressing is kept; an object without actions, or with no such
    // key, leaves Shortcut empty.
    const QStringList keys = actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
    if (!keys.isEmpty()) told.Shortcut = keys.front().toStdString();
  }
  return told;
}

QAccessibleInterface& WindowInterface(const TForm& form) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&WindowOf(form));
  if (window == nullptr) throw std::runtime_error("the window has no accessible interface");
  return *window;
}

}  // namespace

TTold ToldOf(const TForm& form) { return Read(WindowInterface(form)); }

// Tools see a window's controls as its children: a control that is not among them is not told.
std::optional<TTold> ToldOf(const TControl& control) {
  // A missing window interface throws, while a control not found gives nullopt.
  QAccessibleInterface& window = WindowInterface(control.Parent());
  for (int i = 0; i < window.childCount(); ++i)
    if (QAccessibleInterface* child = window.child(i);
        child != nullptr && child->object() == &WidgetOf(control))
      return Read(*child);
  return std::nullopt;
}

}  // namespace ui::testing
