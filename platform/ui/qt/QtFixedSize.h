#pragma once

#include <QWidget>

namespace ui {

// Keeps the shown top-level `window`, of fixed size, at its size on Wayland, where a compositor
// may maximise it anyway. A maximised window must take the size the compositor gives in the very
// frame that follows, or the compositor ends the program; Qt would hold the window to its largest
// size there. So Qt is given no largest size and the compositor is told the fixed size instead,
// which is what it reads to offer no maximise; a window maximised all the same is put back at
// once. Elsewhere the window manager already keeps a fixed window's size: nothing is done there.
void KeepFixedSize(QWidget& window);

}  // namespace ui
