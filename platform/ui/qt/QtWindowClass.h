#pragma once

#include <QString>

namespace ui {

// On X11, from now on every top-level window the program creates has `title` as its class (the
// second part of WM_CLASS), even an empty one, where Qt would give the program file's name
// instead. The first part, the instance, stays the one Qt gives.
void ClassWindowsAs(const QString& title);

}  // namespace ui
