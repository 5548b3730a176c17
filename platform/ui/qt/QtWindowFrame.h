#pragma once

#include <QMargins>
#include <QWidget>

namespace ui {

// The frame the window manager puts around the top-level `window`: known from the frame once
// it has been shown; before that, on X11, asked of the window manager, which then tells it
// without mapping the window. None where there is no window manager or it does not answer
// (and on platforms without frames, such as the offscreen one): the client area is the window.
QMargins WindowFrameMargins(QWidget& window);

}  // namespace ui
