#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace runtime {

// The character that stands for bytes which form no character.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character that starts at byte `at` of a UTF-8 text; `at` moves past it. A byte that starts
// no well-formed sequence (a stray continuation, a cut, overlong or surrogate sequence, a code past
// U+10FFFF) reads as the replacement character and is passed on its own.
char32_t ReadUtf8Character(std::string_view text, std::size_t& at);

// Appends `character`, a Unicode scalar value, in UTF-8.
void AppendUtf8(std::string& text, char32_t character);

}  // namespace runtime
