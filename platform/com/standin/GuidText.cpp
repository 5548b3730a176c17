/*
 * Turns a GUID into braced text by walking one write pointer through a buffer sized beforehand;
 * the digit writer returns the next free position.
 */
#include <cstdint>

#include "StandIn.h"
#include "com/GuidText.h"

namespace com::standin {

namespace {

constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

// Writes `digits` hexadecimal digits of value, most significant first; returns the end.
char16_t* PutHex(char16_t* to, std::uint32_t value, int digits) {
  // For 4 digits the shift runs 12, 8, 4, 0, so 0xAB gives 00AB, leading zeros kept.
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) *to++ = kHexDigits[(value >> shift) & 0xFu];
  return to;
}

// Writes 38 characters and a terminator without checking room, so the buffer must hold 39.
void FormatGuid(const runtime::TGUID& guid, char16_t* to) {
  *to++ = u'{';
  to = PutHex(to, guid.D1, 8);
  *to++ = u'-';
  to = PutHex(to, guid.D2, 4);
  *to++ = u'-';
  to = PutHex(to, guid.D3, 4);
  *to++ = u'-';
  to = PutHex(to, guid.D4[0], 2);
  to = PutHex(to, guid.D4[1], 2);
  *to++ = u'-';
  for (std::size_t i = 2; i < guid.D4.size(); ++i) to = PutHex(to, guid.D4[i], 2);
  *to++ = u'}';
  *to = u'\0';
}

}  // namespace

HRESULT TStandIn::StringFromCLSID(const runtime::TGUID& clsid, char16_t** text) noexcept {
  auto* buffer = static_cast<char16_t*>(CoTaskMemAlloc((kGuidTextLength + 1) * sizeof(char16_t)));
  if (buffer == nullptr) return E_OUTOFMEMORY;
  FormatGuid(clsid, buffer);
  *text = buffer;
  return S_OK;
}

}  // namespace com::standin
