#include "com/RandomSource.h"

#include <sys/random.h>

namespace com {

bool FillRandom(std::span<std::byte> buffer) noexcept {
  // Flags 0: the urandom pool, which blocks only until the kernel has seeded it once.
  return FillRandomFrom([](void* to, std::size_t size) { return getrandom(to, size, 0); }, buffer);
}

}  // namespace com
