#include "TaskMemory.h"

#include "native/System.h"

namespace com {

void* CoTaskMemAlloc(std::size_t size) noexcept {
  // A request for nothing still gets a distinct buffer that CoTaskMemFree accepts.
  return native::System().CoTaskMemAlloc(size != 0 ? size : 1);
}

void CoTaskMemFree(void* buffer) noexcept {
  if (buffer == nullptr) return;
  native::System().CoTaskMemFree(buffer);
}

}  // namespace com
