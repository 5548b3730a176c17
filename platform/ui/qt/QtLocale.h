#pragma once

// Inside the window library's Qt realisation only: the locale Qt starts in.

namespace ui {

// Qt needs a character type of UTF-8 and, where the environment's is another, switches to one
// itself with a warning on the standard error. This makes Qt's own choice first, silently: the
// environment's locale for LC_CTYPE with UTF-8 for its encoding, else C.UTF-8; and names it in the
// environment, which Qt reads again. It changes nothing where the character type is UTF-8.
void ChooseUtf8CharacterType();

}  // namespace ui
