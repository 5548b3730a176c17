#include "com/RandomSource.h"

#ifdef _WIN32
#define _CRT_RAND_S
#include <stdlib.h>
#else
#include <sys/random.h>
#endif

namespace com {

bool FillRandom(std::span<std::byte> buffer) noexcept {
#ifdef _WIN32
  // Until the COM unit has its Windows source: rand_s reads the system's cryptographic generator.
  return FillRandomFrom(
      [](void* to, std::size_t size) -> ssize_t {
        unsigned int word = 0;
        if (rand_s(&word) != 0) return -1;
        const std::size_t n = size < sizeof word ? size : sizeof word;
        for (std::size_t i = 0; i < n; ++i) static_cast<unsigned char*>(to)[i] = static_cast<unsigned char>(word >> (8 * i));
        return static_cast<ssize_t>(n);
      },
      buffer);
#else
  // Flags 0: the urandom pool, which blocks only until the kernel has seeded it once.
  return FillRandomFrom([](void* to, std::size_t size) { return getrandom(to, size, 0); }, buffer);
#endif
}

}  // namespace com
