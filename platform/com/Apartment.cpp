#include "Apartment.h"

#include <atomic>

#include "Faults.h"

namespace com {

namespace {
std::atomic<std::int64_t> initializeCalls{0};
std::atomic<std::int64_t> uninitializeCalls{0};
thread_local int apartmentDepth = 0;
}  // namespace

HRESULT CoInitialize(void* reserved) noexcept {
  initializeCalls.fetch_add(1, std::memory_order_relaxed);
  if (reserved != nullptr) return E_INVALIDARG;
  if (const HRESULT fault = PendingFault(TFaultSite::Startup); Failed(fault)) [[unlikely]]
    return fault;
  return apartmentDepth++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize() noexcept {
  uninitializeCalls.fetch_add(1, std::memory_order_relaxed);
  if (apartmentDepth > 0) --apartmentDepth;
}

std::int64_t InitializeCount() noexcept { return initializeCalls.load(std::memory_order_relaxed); }
std::int64_t UninitializeCount() noexcept { return uninitializeCalls.load(std::memory_order_relaxed); }
int ApartmentDepth() noexcept { return apartmentDepth; }

}  // namespace com
