#include "WideText.h"

#include <string_view>

#include "runtime/Utf8.h"

namespace com {

namespace {

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string WideTextToString(const char16_t* text) {
  if (text == nullptr) return {};
  const std::u16string_view units(text);
  // ASCII, which is all the library itself produces, is copied unit for byte without checks
  // per character; the first other unit switches to encoding.
  std::string out(units.size(), '\0');
  std::size_t i = 0;
  for (; i < units.size() && units[i] < 0x80; ++i) out[i] = static_cast<char>(units[i]);
  if (i == units.size()) return out;
  out.resize(i);
  for (; i < units.size(); ++i) {
    const char32_t unit = units[i];
    if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      runtime::AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00));
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      out.push_back('?');
    } else {
      runtime::AppendUtf8(out, unit);
    }
  }
  return out;
}

}  // namespace com
