/*
 * Steps a 32-bit linear congruential generator and scales its state to the requested range.
 */
#include "Random.h"

namespace pellit {

std::uint32_t RandomState = 0;

std::int32_t RandomBelow(std::int32_t Range) {
  RandomState = RandomState * 134775813u + 1u;  // unsigned: wraps modulo 2^32
  // The product needs 64 bits; its upper half is the result. A state of 2^31 with Range 20 gives
  // 10.
  return static_cast<std::int32_t>(
      (static_cast<std::uint64_t>(RandomState) * static_cast<std::uint32_t>(Range)) >> 32);
}

}  // namespace pellit
