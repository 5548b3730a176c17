#pragma once

#include "runtime/Unknown.h"

namespace com {

using runtime::Failed;
using runtime::HRESULT;
using runtime::S_OK;
using runtime::Succeeded;

// Success: CoInitialize found the library already started on this thread.
inline constexpr HRESULT S_FALSE = 1;

inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);

// The cryptographic random source failed. One fixed status rather than the errno folded into
// a Win32-style code, because errno values are not Win32 error numbers and would name the
// wrong errors.
inline constexpr HRESULT NTE_FAIL = static_cast<HRESULT>(0x80090020u);

}  // namespace com
