#pragma once

// Inside the window library's Qt realisation only: an image of the program's icon for Qt.

#include <QImage>

#include "ui/WindowIcon.h"

namespace ui {

// The image: its decoded pixels as they are, without a copy, or its PNG bytes decoded; a null
// image when they cannot be.
QImage QtIconImage(const TIconImage& image);

}  // namespace ui
