#include "GuidGenerator.h"

#include "native/System.h"

namespace com {

HRESULT CoCreateGuid(TGUID* guid) noexcept {
  const HRESULT status = native::System().CoCreateGuid(guid);
  // No half-made value passes for a new GUID.
  if (Failed(status) && guid != nullptr) [[unlikely]]
    *guid = TGUID{};
  return status;
}

}  // namespace com
