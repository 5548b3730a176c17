#include "TaskMemory.h"

#include <cstdlib>

#include "Faults.h"

namespace com {

void* CoTaskMemAlloc(std::size_t size) noexcept {
  if (Failed(PendingFault(TFaultSite::TaskMemory))) [[unlikely]]
    return nullptr;
  // A request for nothing still gets a distinct buffer that CoTaskMemFree accepts.
  return std::malloc(size != 0 ? size : 1);
}

void CoTaskMemFree(void* buffer) noexcept { std::free(buffer); }

}  // namespace com
