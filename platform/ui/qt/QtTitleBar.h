#pragma once

#include <QMargins>
#include <QWidget>

namespace ui {

// Under Wayland, where the compositor draws no title bars, Qt draws its own with a maximise box
// whatever the window allows. The fixed-size top-level `window` is then made frameless and draws
// a title bar of its own instead, with its icon, its caption and a close box, and is moved by
// dragging it. Elsewhere, and where the compositor decorates windows itself, nothing is done.
void DrawOwnTitleBarWhereQtWould(QWidget& window);

// The same title bar, on any platform.
void DrawOwnTitleBarForTesting(QWidget& window);

// The frame that the top-level `window` draws around its client area itself: none unless it has
// a title bar of its own.
QMargins OwnFrameMargins(const QWidget& window);

}  // namespace ui
