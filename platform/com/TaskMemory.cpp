#include "TaskMemory.h"

#include <atomic>

#include "Faults.h"
#include "System.h"

namespace com {

namespace {
std::atomic<std::int64_t> allocated{0};
std::atomic<std::int64_t> released{0};
}  // namespace

void* CoTaskMemAlloc(std::size_t size) noexcept {
  if (Failed(PendingFault(TFaultSite::TaskMemory))) [[unlikely]]
    return nullptr;
  // A request for nothing still gets a distinct buffer that CoTaskMemFree accepts.
  void* buffer = system::CoTaskMemAlloc(size != 0 ? size : 1);
  if (buffer != nullptr) task_memory_detail::CountHandedOut();
  return buffer;
}

void CoTaskMemFree(void* buffer) noexcept {
  if (buffer == nullptr) return;
  released.fetch_add(1, std::memory_order_relaxed);
  system::CoTaskMemFree(buffer);
}

std::int64_t TaskMemAllocated() noexcept { return allocated.load(std::memory_order_relaxed); }
std::int64_t TaskMemReleased() noexcept { return released.load(std::memory_order_relaxed); }

void task_memory_detail::CountHandedOut() noexcept { allocated.fetch_add(1, std::memory_order_relaxed); }

}  // namespace com
