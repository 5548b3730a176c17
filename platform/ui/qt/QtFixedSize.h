#pragma once

#include "ui/native/Private.h"

#include <QWidget>

namespace ui {

// Keeps the shown top-level `window` at its fixed size when it is maximised anyway, as the title
// bar Qt draws itself on Wayland offers whatever the window's flags say. The compositor ends a
// client whose maximised window does not fill the size it gave, so the window takes that size
// for as long as it takes to give the state back, then has its own size again. Elsewhere the
// window manager already keeps a fixed window's size: nothing is done there.
void KeepFixedSize(QWidget& window);

}  // namespace ui
