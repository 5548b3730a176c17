#pragma once

// Inside the window library's Qt realisation only: our colours as the toolkit's.

#include <QColor>

#include "ui/Graphics.h"

namespace ui {

// A system colour takes the desktop's value.
QColor ToQColor(TColor color);

}  // namespace ui
