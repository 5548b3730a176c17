/*
 * Hands out the system that the library calls: the replacement while one is set, otherwise the
 * realisation's. Relaxed atomics order no other data between threads.
 */
#include "System.h"

#include <atomic>

namespace com::native {

namespace {
std::atomic<TSystem*> replacement{nullptr};
}  // namespace

TSystem& System() noexcept {
  TSystem* const system = replacement.load(std::memory_order_relaxed);
  if (system != nullptr) [[unlikely]]
    return *system;
  return RealisationSystem();
}

void SetSystemForTesting(TSystem* system) noexcept { replacement.store(system, std::memory_order_relaxed); }

}  // namespace com::native
