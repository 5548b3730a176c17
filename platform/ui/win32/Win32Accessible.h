#pragma once

// Inside the window library's Win32 realisation only: how our windows show themselves to assistive
// tools (Active Accessibility, which UI Automation reads too). The system's own object for a window
// tells most; ours wraps it and adds what the system cannot know: the name of a control that shows
// none, the role of a window of one of our own classes, a frame that is drawing only.

#include "winapi/WinApi.h"

namespace ui {

// The answer to WM_GETOBJECT for a form's window or a control's: the object for OBJID_CLIENT (and
// for a form also OBJID_WINDOW), or 0 for any other object, which the window's default handling
// then answers.
LRESULT AnswerAccessibleObject(HWND window, WPARAM flags, LPARAM objectId);

// Has a window of a system class (a button), still running its class's procedure, answer
// WM_GETOBJECT as above, and everything else as its class does.
void AnswerAccessibleObjectsOf(HWND window);

}  // namespace ui
