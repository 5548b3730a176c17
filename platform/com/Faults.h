#pragma once

#include <array>
#include <atomic>
#include <cstddef>

#include "Status.h"

namespace com {

// The operations that tests can make fail with a status of their choice.
enum class TFaultSite : std::size_t {
  RandomSource,    // CoCreateGuid, as if the random source had failed
  TextConversion,  // StringFromCLSID
  Startup,         // CoInitialize
  TaskMemory,      // CoTaskMemAlloc answers nil and StringFromCLSID E_OUTOFMEMORY, whatever the status
  Count_
};

namespace faults_detail {
inline std::array<std::atomic<HRESULT>, static_cast<std::size_t>(TFaultSite::Count_)> pending{};
}

// From now on the site fails with `status`. Only a failure status takes effect.
inline void InjectFault(TFaultSite site, HRESULT status) noexcept {
  faults_detail::pending[static_cast<std::size_t>(site)].store(status, std::memory_order_relaxed);
}

inline void ClearFaults() noexcept {
  for (auto& status : faults_detail::pending) status.store(S_OK, std::memory_order_relaxed);
}

// The status the site must fail with, or S_OK. One relaxed load: the sites call it on every
// operation, so it must cost nothing when no test uses it.
inline HRESULT PendingFault(TFaultSite site) noexcept {
  return faults_detail::pending[static_cast<std::size_t>(site)].load(std::memory_order_relaxed);
}

}  // namespace com
