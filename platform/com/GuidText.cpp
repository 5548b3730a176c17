#include "GuidText.h"

#include "Faults.h"
#include "System.h"
#include "TaskMemory.h"

namespace com {

HRESULT StringFromCLSID(const TGUID& clsid, char16_t** text) noexcept {
  // Refused here, because the system's own StringFromCLSID would write through it.
  if (text == nullptr) return E_POINTER;
  *text = nullptr;
  if (const HRESULT fault = PendingFault(TFaultSite::TextConversion); Failed(fault)) [[unlikely]]
    return fault;
  // The text's buffer is task memory, so that allocator's fault is this operation's too.
  if (Failed(PendingFault(TFaultSite::TaskMemory))) [[unlikely]]
    return E_OUTOFMEMORY;
  const HRESULT status = system::StringFromCLSID(clsid, text);
  if (Failed(status)) [[unlikely]] {
    *text = nullptr;  // whatever the system left there, there is nothing to release
    return status;
  }
  task_memory_detail::CountHandedOut();
  return status;
}

}  // namespace com
