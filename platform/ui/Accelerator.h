#pragma once

#include <string>
#include <string_view>

namespace ui {

// The "&" marks in a control's caption, read as Windows' own controls read them: "&&" shows one
// "&"; a lone "&" shows nothing and marks the character after it, shown underlined, as the
// accelerator; a lone "&" at the very end shows as itself (Wine 8 draws "a&" as "a&&").

// The caption as it reads on screen, without its marks.
std::string DisplayedCaption(std::string_view caption);

// The accelerator: the first marked character, as written (no case is folded); 0 for none.
char32_t CaptionAccelerator(std::string_view caption);

}  // namespace ui
