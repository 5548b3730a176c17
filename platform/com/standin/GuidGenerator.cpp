#include <array>
#include <cstddef>
#include <cstring>

#include "StandIn.h"
#include "com/native/RandomSource.h"

namespace com::standin {

HRESULT TStandIn::CoCreateGuid(runtime::TGUID* guid) noexcept {
  if (guid == nullptr) return E_POINTER;
  std::array<std::byte, sizeof(runtime::TGUID)> bytes;
  native::TRandomSource& random = FRandom != nullptr ? *FRandom : native::SystemRandomSource();
  if (!random.Fill(bytes)) [[unlikely]]
    return NTE_FAIL;
  std::memcpy(guid, bytes.data(), bytes.size());
  // The fields are set as numbers, so the digits land where the text form shows them
  // whatever the byte order of D3.
  guid->D3 = static_cast<std::uint16_t>((guid->D3 & 0x0FFFu) | 0x4000u);
  guid->D4[0] = static_cast<std::uint8_t>((guid->D4[0] & 0x3Fu) | 0x80u);
  return S_OK;
}

}  // namespace com::standin
