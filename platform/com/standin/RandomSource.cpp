#include "com/native/RandomSource.h"

#include <sys/random.h>

namespace com::native {

namespace {

class TGetRandom final : public TRandomSource {
 public:
  bool Fill(std::span<std::byte> buffer) noexcept override {
    // Flags 0: the urandom pool, which blocks only until the kernel has seeded it once.
    return FillRandomFrom([](void* to, std::size_t size) { return getrandom(to, size, 0); }, buffer);
  }
};

constinit TGetRandom getRandom;

}  // namespace

TRandomSource& SystemRandomSource() noexcept { return getRandom; }

}  // namespace com::native
