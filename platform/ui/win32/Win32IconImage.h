#pragma once

// Inside the window library's Win32 realisation only: an image of the program's icon as an icon.

#include "ui/WindowIcon.h"
#include "winapi/WinApi.h"

namespace ui {

// An icon of `side` pixels made from the image, scaled by the system when the image is of another
// size; nil when it cannot be made. The caller destroys it.
HICON IconFromImage(const TIconImage& image, int side);

}  // namespace ui
