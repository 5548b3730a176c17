#include "GuidGenerator.h"

#include "Faults.h"
#include "System.h"

namespace com {

HRESULT CoCreateGuid(TGUID* guid) noexcept {
  HRESULT status = PendingFault(TFaultSite::RandomSource);
  if (!Failed(status)) [[likely]]
    status = system::CoCreateGuid(guid);
  // No half-made value passes for a new GUID.
  if (Failed(status) && guid != nullptr) [[unlikely]]
    *guid = TGUID{};
  return status;
}

}  // namespace com
