/*
 * Pairs malloc with free: a buffer from one goes back through the other.
 */
#include <cstdlib>

#include "StandIn.h"

namespace com::standin {

void* TStandIn::CoTaskMemAlloc(std::size_t size) noexcept { return std::malloc(size); }

void TStandIn::CoTaskMemFree(void* buffer) noexcept { std::free(buffer); }

}  // namespace com::standin
