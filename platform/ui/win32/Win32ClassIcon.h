#pragma once

// Inside the window library's Win32 realisation only: the icons a window class is registered with.

#include "winapi/WinApi.h"

namespace ui {

// The program's icon resource at the screen's large icon size, or the system's application icon
// for a program that has none (a test program). Shared: never destroyed.
HICON ClassIcon();

// The same at the small icon size, given to the class with the large one so that registering it
// does not make a small copy of its own; nil for a program without an icon resource, whose class
// leaves the small one to the system.
HICON SmallClassIcon();

}  // namespace ui
