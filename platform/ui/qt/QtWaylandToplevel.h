#pragma once

#include <QPoint>
#include <QSize>
#include <QWindow>

namespace ui {

// Requests on the Wayland toplevel that Qt made for a shown window, which Qt has no call for.
// Each does nothing where the window is not a Wayland toplevel (X11, a hidden window).

// Tells the compositor that the window is of `size` alone (its smallest and largest), the hint
// desktops read to offer no maximise and to float the window. It takes effect with the window's
// next frame.
void TellCompositorFixedSize(QWindow& window, QSize size);

// Asks the compositor for its window menu at `at` (window coordinates), for the press that came
// last; a compositor that has no such menu ignores it.
void ShowCompositorWindowMenu(QWindow& window, QPoint at);

}  // namespace ui
