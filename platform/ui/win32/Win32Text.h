#pragma once

// Inside the window library's Win32 realisation only: our 8-bit texts (UTF-8, line breaks as
// "\n") as the controls' UTF-16 texts (line breaks as CR LF), and back.

#include <string>
#include <string_view>

#include "winapi/WinApi.h"

namespace ui {

std::wstring WideText(std::string_view text);
std::string NarrowText(std::wstring_view text);

// "\n" becomes CR LF; a CR LF already there stays as it is.
std::wstring WithControlBreaks(std::wstring_view text);
// Every way a text may end a line (LF, CR LF, a lone CR, U+2028, U+2029) becomes CR LF, the
// control's only line break: for what the user pastes.
std::wstring WithOnlyControlBreaks(std::wstring_view text);
// CR LF becomes "\n".
std::string WithTextBreaks(std::string_view text);

// A window's text; a control's as it holds it.
std::wstring WindowText(HWND window);

}  // namespace ui
