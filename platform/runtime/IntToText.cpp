/*
 * Formats 32-bit integers in small stack buffers, then copies the characters used into a string.
 */
#include "IntToText.h"

#include <charconv>

namespace runtime {

std::string IntToStr(std::int32_t value) {
  // The longest value, -2147483648, takes 11 characters, so to_chars always has room.
  char buffer[16];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

std::string IntToHex(std::int32_t value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  char buffer[8];
  char* p = buffer + sizeof buffer;
  // Unsigned, so the shift brings in zeros and the loop ends: -1 gives FFFFFFFF after 8 digits.
  auto bits = static_cast<std::uint32_t>(value);
  do {
    *--p = kDigits[bits & 0xF];
    bits >>= 4;
  } while (bits != 0);
  const auto length = static_cast<int>(buffer + sizeof buffer - p);
  std::string text(length < digits ? static_cast<std::size_t>(digits - length) : 0, '0');
  text.append(p, buffer + sizeof buffer);
  return text;
}

}  // namespace runtime
