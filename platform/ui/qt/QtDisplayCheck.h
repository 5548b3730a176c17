#pragma once

// Inside the window library's Qt realisation only: the X display, checked before Qt opens it.

#include <optional>
#include <string>

namespace ui {

// When Qt would start on the X platform and nothing else, tries the display it would open
// (-display in the arguments, or DISPLAY). Returns why it cannot be opened, in words that name
// it ("cannot open display ':99'"), or nothing when it answers or another platform is chosen:
// Qt itself meets a missing display with an abort and a core dump.
std::optional<std::string> UnopenableDisplay(int argc, char** argv);

}  // namespace ui
