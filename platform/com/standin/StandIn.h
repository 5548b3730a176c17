#pragma once

#include <cstddef>
#include <string>

#include "com/Status.h"
#include "runtime/Guid.h"

// Our own COM, for systems that have none. It is built beside the system's on Windows too, so
// that tests can hold the two against each other. Its answers:
// - CoInitialize: S_OK on the thread's first start, S_FALSE while it is started; E_INVALIDARG,
//   starting nothing, when `reserved` is not nil. CoUninitialize without a start does nothing.
// - CoCreateGuid: 122 bits from FillRandom; E_POINTER for a nil guid; NTE_FAIL when the random
//   source fails, leaving the GUID undefined.
// - StringFromCLSID: E_OUTOFMEMORY when it gets no buffer; CoTaskMemAlloc is malloc.
// - SystemMessageText: there is no table of texts, so always empty.
namespace com::standin {
#include "com/SystemCalls.inc"
}  // namespace com::standin
