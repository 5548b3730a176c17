#pragma once

#include "ui/Graphics.h"

namespace ui {

// Where ColorToRGB finds the desktop's colour scheme: the window library's realisation installs
// its source when the application starts. The source answers a system colour (clBtnFace, ...)
// with its red-green-blue value.
using TSystemColorSource = TColor (*)(TColor systemColor);

// Nil goes back to the default scheme, which also serves drawing done with no application.
void SetSystemColorSource(TSystemColorSource source) noexcept;

// The scheme used when no desktop has been asked: Qt's default palette, so that images drawn
// without an application match the windows the tests see.
TColor DefaultSystemColor(TColor systemColor) noexcept;

}  // namespace ui
