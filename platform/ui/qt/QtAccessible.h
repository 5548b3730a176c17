#pragma once

// Inside the window library's Qt realisation only: how our own widgets show themselves to
// assistive tools, which otherwise see each of them as an unnamed "filler".

#include <QAccessible>
#include <QWidget>

#include "ui/Control.h"

namespace ui {

// The widget reports itself in `role` (its name is its window title or accessible name).
void SetAccessibleRole(QWidget& widget, QAccessible::Role role);

// The widget is drawing only, such as a frame around other controls: its window does not list
// it among the controls a person uses or reads.
void HideFromAssistiveTools(QWidget& widget);

}  // namespace ui
