#pragma once

namespace ui {

// Whether the Wayland compositor that the program shows its windows on offers to draw their title
// bars and frames (the xdg-decoration protocol), which Qt then asks of it. Asked once, on a
// connection of its own; false when there is no compositor to ask.
bool CompositorDecoratesWindows();

}  // namespace ui
