#pragma once

#include <string>

namespace com {

// A NUL-terminated UTF-16 text from the library as an 8-bit string in the system's code page,
// which here is UTF-8. A nil text gives an empty string; a lone surrogate becomes '?'.
std::string WideTextToString(const char16_t* text);

}  // namespace com
