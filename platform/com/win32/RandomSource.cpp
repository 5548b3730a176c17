#include "com/native/RandomSource.h"

#include <algorithm>

#include "winapi/WinApi.h"

#include <bcrypt.h>

namespace com::native {

namespace {

class TBCryptRandom final : public TRandomSource {
 public:
  bool Fill(std::span<std::byte> buffer) noexcept override {
    // BCryptGenRandom takes at most a ULONG of bytes a call; the read loop asks again for the
    // rest.
    return FillRandomFrom(
        [](void* to, std::size_t size) -> ssize_t {
          const auto chunk = static_cast<ULONG>(std::min<std::size_t>(size, 1u << 30));
          const NTSTATUS status =
              BCryptGenRandom(nullptr, static_cast<PUCHAR>(to), chunk, BCRYPT_USE_SYSTEM_PREFERRED_RNG);
          if (!BCRYPT_SUCCESS(status)) {
            errno = EIO;
            return -1;
          }
          return static_cast<ssize_t>(chunk);
        },
        buffer);
  }
};

constinit TBCryptRandom bcryptRandom;

}  // namespace

TRandomSource& SystemRandomSource() noexcept { return bcryptRandom; }

}  // namespace com::native
