#pragma once

#include "Status.h"
#include "runtime/Guid.h"

namespace com {

using runtime::TGUID;

// Makes a random version-4 GUID: 122 bits from the cryptographic random source, the version
// digit 4 (the top nibble of D3) and the variant bits 10 (the top of D4[0]).
// S_OK; a failure for a nil guid (E_POINTER from our stand-in, E_INVALIDARG from Wine's ole32);
// on any other failure (the stand-in's is NTE_FAIL, when the random source fails) the GUID is
// set to all zeros, so that no half-random value passes for a new one.
HRESULT CoCreateGuid(TGUID* guid) noexcept;

}  // namespace com
