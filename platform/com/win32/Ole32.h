#pragma once

#include "com/native/System.h"

namespace com::win32 {

// The system's COM, ole32, each call passed on with its answers. Where they differ from the
// stand-in's, as Wine's ole32 gives them:
// - CoInitialize ignores `reserved`: a non-nil one starts the library as nil does.
// - CoCreateGuid answers E_INVALIDARG for a nil guid.
// - SystemMessageText is FormatMessage's text, for example "Out of memory.\r\n" for
//   E_OUTOFMEMORY; it has none for E_NOINTERFACE or E_POINTER.
class TOle32 final : public native::TSystem {
 public:
  HRESULT CoInitialize(void* reserved) noexcept override;
  void CoUninitialize() noexcept override;
  HRESULT CoCreateGuid(runtime::TGUID* guid) noexcept override;
  HRESULT StringFromCLSID(const runtime::TGUID& clsid, char16_t** text) noexcept override;
  [[nodiscard]] void* CoTaskMemAlloc(std::size_t size) noexcept override;
  void CoTaskMemFree(void* buffer) noexcept override;
  std::string SystemMessageText(HRESULT status) override;
};

}  // namespace com::win32
