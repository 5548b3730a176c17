#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace runtime {

// A 128-bit identifier: one 32-bit field, two 16-bit fields and eight bytes, stored in that order.
struct TGUID {
  std::uint32_t D1 = 0;
  std::uint16_t D2 = 0;
  std::uint16_t D3 = 0;
  std::array<std::uint8_t, 8> D4{};

  // Parses the braced text form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"; malformed text
  // does not compile, because a bad identifier must never reach a running program.
  static consteval TGUID FromText(std::string_view text);

  friend constexpr bool operator==(const TGUID& a, const TGUID& b) {
    return a.D1 == b.D1 && a.D2 == b.D2 && a.D3 == b.D3 && a.D4 == b.D4;
  }
};

static_assert(sizeof(TGUID) == 16, "a GUID is exactly 16 bytes");

namespace guid_detail {

consteval std::uint32_t HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<std::uint32_t>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a' + 10);
  throw "GUID text holds a character that is not a hexadecimal digit";
}

consteval std::uint32_t HexField(std::string_view text, std::size_t at, std::size_t digits) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < digits; ++i) value = value * 16 + HexDigit(text[at + i]);
  return value;
}

}  // namespace guid_detail

consteval TGUID TGUID::FromText(std::string_view text) {
  using guid_detail::HexField;
  if (text.size() != 38 || text[0] != '{' || text[9] != '-' || text[14] != '-' || text[19] != '-' ||
      text[24] != '-' || text[37] != '}')
    throw "GUID text must have the form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
  TGUID g;
  g.D1 = HexField(text, 1, 8);
  g.D2 = static_cast<std::uint16_t>(HexField(text, 10, 4));
  g.D3 = static_cast<std::uint16_t>(HexField(text, 15, 4));
  constexpr std::size_t byteAt[8] = {20, 22, 25, 27, 29, 31, 33, 35};
  for (std::size_t i = 0; i < 8; ++i) g.D4[i] = static_cast<std::uint8_t>(HexField(text, byteAt[i], 2));
  return g;
}

}  // namespace runtime
