#include "GuidGenerator.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "Faults.h"
#include "RandomSource.h"

namespace com {

HRESULT CoCreateGuid(TGUID* guid) noexcept {
  if (guid == nullptr) return E_POINTER;
  std::array<std::byte, sizeof(TGUID)> bytes;
  HRESULT status = PendingFault(TFaultSite::RandomSource);
  if (!Failed(status)) [[likely]]
    status = FillRandom(bytes) ? S_OK : NTE_FAIL;
  if (Failed(status)) [[unlikely]] {
    *guid = TGUID{};
    return status;
  }
  std::memcpy(guid, bytes.data(), bytes.size());
  // The fields are set as numbers, so the digits land where the text form shows them
  // whatever the byte order of D3.
  guid->D3 = static_cast<std::uint16_t>((guid->D3 & 0x0FFFu) | 0x4000u);
  guid->D4[0] = static_cast<std::uint8_t>((guid->D4[0] & 0x3Fu) | 0x80u);
  return S_OK;
}

}  // namespace com
