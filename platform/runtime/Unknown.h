#pragma once

#include <concepts>
#include <cstdint>

#include "Guid.h"

namespace runtime {

// 32-bit status: failure when bit 31 is set.
using HRESULT = std::int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);

constexpr bool Succeeded(HRESULT status) { return status >= 0; }
constexpr bool Failed(HRESULT status) { return status < 0; }

// The interface every interface extends. Its three operations occupy the first three slots,
// in this order, and each interface's own methods follow them.
struct IUnknown {
  static constexpr TGUID IID = TGUID::FromText("{00000000-0000-0000-C000-000000000046}");

  // On success stores a counted reference to the requested interface and returns S_OK;
  // otherwise stores nil and returns E_NOINTERFACE.
  virtual HRESULT QueryInterface(const TGUID& iid, void** obj) = 0;
  virtual std::int32_t AddRef() = 0;
  virtual std::int32_t Release() = 0;

 protected:
  // Interfaces are never destroyed through their pointers: only Release ends an object.
  ~IUnknown() = default;
};

// An interface is a type derived from IUnknown that names its identifier as IID.
template <class I>
concept Interface = std::derived_from<I, IUnknown> && requires {
  { I::IID } -> std::convertible_to<TGUID>;
};

template <Interface I>
inline constexpr TGUID IIDOf = I::IID;

}  // namespace runtime
