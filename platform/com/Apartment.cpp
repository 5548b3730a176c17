#include "Apartment.h"

#include <atomic>

#include "Faults.h"
#include "System.h"

namespace com {

namespace {
std::atomic<std::int64_t> initializeCalls{0};
std::atomic<std::int64_t> uninitializeCalls{0};
thread_local int apartmentDepth = 0;
}  // namespace

HRESULT CoInitialize(void* reserved) noexcept {
  initializeCalls.fetch_add(1, std::memory_order_relaxed);
  HRESULT status = PendingFault(TFaultSite::Startup);
  if (!Failed(status)) [[likely]]
    status = system::CoInitialize(reserved);
  // S_FALSE too is a start that the thread must end.
  if (Succeeded(status)) ++apartmentDepth;
  return status;
}

void CoUninitialize() noexcept {
  uninitializeCalls.fetch_add(1, std::memory_order_relaxed);
  // An unmatched call is not passed on: on the system's COM it would end a start that some
  // other code on this thread made.
  if (apartmentDepth == 0) return;
  --apartmentDepth;
  system::CoUninitialize();
}

std::int64_t InitializeCount() noexcept { return initializeCalls.load(std::memory_order_relaxed); }
std::int64_t UninitializeCount() noexcept { return uninitializeCalls.load(std::memory_order_relaxed); }
int ApartmentDepth() noexcept { return apartmentDepth; }

}  // namespace com
