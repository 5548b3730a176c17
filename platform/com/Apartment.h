#pragma once

#include "Status.h"

namespace com {

// Starts the library for the calling thread; `reserved` must be nil. S_OK on the thread's first
// start, S_FALSE when it has already started; each of the two must be balanced by one
// CoUninitialize on the same thread. A failure starts nothing. A non-nil `reserved` is the
// system's to answer: our stand-in refuses it with E_INVALIDARG, Wine's ole32 ignores it.
HRESULT CoInitialize(void* reserved) noexcept;

// Balances one successful CoInitialize on the calling thread; without one it does nothing, and
// the system's COM is not called.
void CoUninitialize() noexcept;

}  // namespace com
