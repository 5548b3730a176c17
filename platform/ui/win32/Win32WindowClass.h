#pragma once

// Inside the window library's Win32 realisation only: the window classes of our own windows.

#include "winapi/WinApi.h"

namespace ui {

struct TWindowClass {
  const wchar_t* Name;
  WNDPROC Procedure;
  bool ArrowCursor = false;  // for windows the mouse is over: the system gives them no pointer
  bool ProgramIcon = false;  // the program's icon resource, the system's where it has none
};

// The class's atom. The first call in the process registers the class; later calls, from any
// thread, find it. It stays registered until the process ends. Throws when the system refuses it.
ATOM WindowClassAtom(const TWindowClass& windowClass);

}  // namespace ui
