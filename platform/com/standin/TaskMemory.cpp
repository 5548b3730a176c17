#include <cstdlib>

#include "StandIn.h"

namespace com::standin {

void* CoTaskMemAlloc(std::size_t size) noexcept { return std::malloc(size); }

void CoTaskMemFree(void* buffer) noexcept { std::free(buffer); }

}  // namespace com::standin
