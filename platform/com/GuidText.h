#pragma once

#include <cstddef>

#include "Status.h"
#include "runtime/Guid.h"

namespace com {

using runtime::TGUID;

// Characters in "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", without the terminating NUL.
inline constexpr std::size_t kGuidTextLength = 38;

// Writes the GUID's text form (braces, upper-case hexadecimal with leading zeros, D1, D2, D3 as
// numbers, the D4 bytes in stored order) as NUL-terminated UTF-16 into a buffer from
// CoTaskMemAlloc, which the caller releases with CoTaskMemFree.
// S_OK; E_POINTER for a nil text; E_OUTOFMEMORY when the buffer cannot be had. On failure
// *text is nil and there is nothing to release.
HRESULT StringFromCLSID(const TGUID& clsid, char16_t** text) noexcept;

}  // namespace com
