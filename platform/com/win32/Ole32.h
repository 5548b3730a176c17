#pragma once

#include <cstddef>
#include <string>

#include "com/Status.h"
#include "runtime/Guid.h"

// The system's COM, ole32, each call passed on with its answers. Where they differ from the
// stand-in's, as Wine's ole32 gives them:
// - CoInitialize ignores `reserved`: a non-nil one starts the library as nil does.
// - CoCreateGuid answers E_INVALIDARG for a nil guid.
// - SystemMessageText is FormatMessage's text, for example "Out of memory.\r\n" for
//   E_OUTOFMEMORY; it has none for E_NOINTERFACE or E_POINTER.
namespace com::win32 {
#include "com/SystemCalls.inc"
}  // namespace com::win32
