#pragma once

#include <cerrno>
#include <cstddef>
#include <span>
#include <sys/types.h>

namespace com::native {

// The operating system's cryptographic random source, which the stand-in's GUIDs come from.
class TRandomSource {
 public:
  virtual ~TRandomSource() = default;

  // Fills the buffer. False when the source fails; the buffer's contents are then not to be
  // trusted.
  [[nodiscard]] virtual bool Fill(std::span<std::byte> buffer) noexcept = 0;
};

// The operating system's source: getrandom(2), or BCryptGenRandom on Windows; the one function
// each system defines (standin/RandomSource.cpp, win32/RandomSource.cpp).
TRandomSource& SystemRandomSource() noexcept;

// The read loop behind the system's source, for any reader with getrandom's contract
// (ssize_t read(void*, std::size_t), -1 and errno on failure): retries after EINTR and keeps
// reading after a short read. A reader that makes no progress counts as failed, rather than
// being asked again for ever.
template <class Reader>
[[nodiscard]] bool FillRandomFrom(Reader&& read, std::span<std::byte> buffer) noexcept {
  std::size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t got = read(buffer.data() + done, buffer.size() - done);
    if (got > 0) {
      done += static_cast<std::size_t>(got);
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace com::native
