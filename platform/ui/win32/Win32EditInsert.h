#pragma once

// Inside the window library's Win32 realisation only: putting text into an EDIT control.

#include <string_view>

#include "winapi/WinApi.h"

namespace ui {

// Replaces the EDIT control's selection with `text`, as the user's change, to undo as one. The
// control lays a changed line out again from the row of the change to the line's end, and for
// each row it measures all the rest of the line: a line of one long word takes time of its
// length squared (100,000 letters: 20 s under Wine). When the line ends soon after the
// selection, a text with a long line goes in by pieces, whose rows each reach only to the
// piece's end.
void ReplaceSelection(HWND edit, std::wstring_view text);

}  // namespace ui
