#pragma once

namespace ui {

// The system's lower case of one character by the simple mapping, one character for one, so a
// text keeps its length; the character itself where it has no lower case. What the realisation
// provides.
char32_t LowerCaseOf(char32_t character);

}  // namespace ui
