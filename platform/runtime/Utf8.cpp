/*
 * Converts between UTF-8 bytes and single character codes. The reader moves the caller's index
 * past a whole well-formed sequence, or past one byte otherwise, so a loop over a text always
 * advances. The writer chooses one to four bytes by the size of the code.
 */
#include "Utf8.h"

namespace runtime {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t ReadUtf8Character(std::string_view text, std::size_t& at) {
  // `at` must be below text.size(); this read does not check it.
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  std::size_t length = 0;
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    smallest = 0x10000;
  }
  // Keeps the lead's payload bits: for length 2 the mask is 0x1F, so 0xC3 gives 3, and a following
  // 0xA9 makes 3 << 6 | 0x29 = 0xE9.
  char32_t character = lead & (0x7Fu >> length);
  // Length is still 0 for a stray continuation byte or a lead from 0xF8 up. The size test keeps
  // the loop inside the text.
  bool wellFormed = length != 0 && at + length <= text.size();
  for (std::size_t i = 1; wellFormed && i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + i]);
    wellFormed = IsContinuation(byte);
    character = character << 6 | (byte & 0x3F);
  }
  // Overlong forms and encoded surrogates are refused: each would let one text hide as another.
  wellFormed = wellFormed && character >= smallest && character <= 0x10FFFF &&
               (character < 0xD800 || character > 0xDFFF);
  if (!wellFormed) {
    ++at;
    return kReplacementCharacter;
  }
  at += length;
  return character;
}

void AppendUtf8(std::string& text, char32_t character) {
  if (character < 0x80) {
    text.push_back(static_cast<char>(character));
  } else if (character < 0x800) {
    text.push_back(static_cast<char>(0xC0 | (character >> 6)));
    text.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  } else if (character < 0x10000) {
    // For example, 0x20AC becomes E2 82 AC.
    text.push_back(static_cast<char>(0xE0 | (character >> 12)));
    text.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  } else {
    text.push_back(static_cast<char>(0xF0 | (character >> 18)));
    text.push_back(static_cast<char>(0x80 | ((character >> 12) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  }
}

}  // namespace runtime
