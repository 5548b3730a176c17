#include "Win32Native.h"

namespace ui {

char32_t TWin32Realisation::LowerCaseOf(char32_t character) const {
  if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) return character;
  // The character's UTF-16 units, a surrogate pair beyond the basic plane, mapped as one.
  wchar_t units[2];
  int count = 1;
  if (character < 0x10000) {
    units[0] = static_cast<wchar_t>(character);
  } else {
    units[0] = static_cast<wchar_t>(0xD800 + ((character - 0x10000) >> 10));
    units[1] = static_cast<wchar_t>(0xDC00 + ((character - 0x10000) & 0x3FF));
    count = 2;
  }
  wchar_t lower[2];
  // The invariant locale maps by the file system's rules, the same in every user's language.
  const int mapped =
      LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, units, count, lower, count, nullptr, nullptr, 0);
  if (mapped != count) return character;
  if (count == 1) return lower[0] >= 0xD800 && lower[0] <= 0xDFFF ? character : lower[0];
  if (lower[0] < 0xD800 || lower[0] > 0xDBFF || lower[1] < 0xDC00 || lower[1] > 0xDFFF) return character;
  const char32_t high = lower[0];
  const char32_t low = lower[1];
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

}  // namespace ui
