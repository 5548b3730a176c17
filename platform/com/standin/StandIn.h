#pragma once

#include "com/native/RandomSource.h"
#include "com/native/System.h"

namespace com::standin {

// Our own COM, for systems that have none. It is built beside the system's on Windows too, so
// that tests can hold the two against each other. Its answers:
// - CoInitialize: S_OK on the thread's first start, S_FALSE while it is started; E_INVALIDARG,
//   starting nothing, when `reserved` is not nil. CoUninitialize without a start does nothing.
// - CoCreateGuid: 122 bits from its random source, the system's unless it was given one; E_POINTER for a nil
// guid; NTE_FAIL when the random
//   source fails, leaving the GUID undefined.
// - StringFromCLSID: E_OUTOFMEMORY when it gets no buffer; CoTaskMemAlloc is malloc.
// - SystemMessageText: there is no table of texts, so always empty.
class TStandIn final : public native::TSystem {
 public:
  constexpr TStandIn() noexcept = default;
  // `random` outlives the stand-in.
  explicit constexpr TStandIn(native::TRandomSource& random) noexcept : FRandom(&random) {}

  HRESULT CoInitialize(void* reserved) noexcept override;
  void CoUninitialize() noexcept override;
  HRESULT CoCreateGuid(runtime::TGUID* guid) noexcept override;
  HRESULT StringFromCLSID(const runtime::TGUID& clsid, char16_t** text) noexcept override;
  [[nodiscard]] void* CoTaskMemAlloc(std::size_t size) noexcept override;
  void CoTaskMemFree(void* buffer) noexcept override;
  std::string SystemMessageText(HRESULT status) override;

 private:
  native::TRandomSource* FRandom = nullptr;  // nil: the system's
};

}  // namespace com::standin
