#pragma once

#include <cstddef>
#include <string>

#include "com/Status.h"
#include "runtime/Guid.h"

namespace com::native {

// The calls a system's COM gives the library's operations, in our types. A realisation answers
// them as its system does, misuse included (standin/StandIn.h, win32/Ole32.h say where the two
// differ); the library's operations keep each thread's start-up depth and turn away arguments
// that the system would write through, alike on every system.
class TSystem {
 public:
  virtual ~TSystem() = default;

  // Starts the library for the calling thread: S_OK on its first start, S_FALSE while started.
  virtual HRESULT CoInitialize(void* reserved) noexcept = 0;

  // Ends one start of the calling thread.
  virtual void CoUninitialize() noexcept = 0;

  // Makes a random version-4 GUID.
  virtual HRESULT CoCreateGuid(runtime::TGUID* guid) noexcept = 0;

  // The GUID's text form, NUL-terminated, in a buffer from this system's CoTaskMemAlloc; `text`
  // must not be nil.
  virtual HRESULT StringFromCLSID(const runtime::TGUID& clsid, char16_t** text) noexcept = 0;

  // Nil when memory runs out; `size` is not 0.
  [[nodiscard]] virtual void* CoTaskMemAlloc(std::size_t size) noexcept = 0;

  // `buffer` is not nil.
  virtual void CoTaskMemFree(void* buffer) noexcept = 0;

  // The system's descriptive text for a status, untrimmed, as UTF-8; empty where it has none.
  virtual std::string SystemMessageText(HRESULT status) = 0;
};

// The system the library's operations call: the realisation's, unless a test put another in its
// place.
TSystem& System() noexcept;

// The realisation's system, chosen at configure time: the one function each realisation defines
// (standin/System.cpp, win32/System.cpp).
TSystem& RealisationSystem() noexcept;

// From now on System() is `system`, until the next call; nil gives back the realisation's.
void SetSystemForTesting(TSystem* system) noexcept;

}  // namespace com::native
