#include "GuidText.h"

#include "native/System.h"

namespace com {

HRESULT StringFromCLSID(const TGUID& clsid, char16_t** text) noexcept {
  // Refused here, because the system's own StringFromCLSID would write through it.
  if (text == nullptr) return E_POINTER;
  *text = nullptr;
  const HRESULT status = native::System().StringFromCLSID(clsid, text);
  // Whatever the system left there, there is nothing to release.
  if (Failed(status)) [[unlikely]]
    *text = nullptr;
  return status;
}

}  // namespace com
