#pragma once

#include <cstddef>
#include <cstdint>

namespace com {

// The task allocator: buffers that one side allocates and the other releases, such as the
// text StringFromCLSID hands out. Answers nil when memory runs out.
[[nodiscard]] void* CoTaskMemAlloc(std::size_t size) noexcept;

// Releases a buffer from CoTaskMemAlloc; nil is allowed and does nothing.
void CoTaskMemFree(void* buffer) noexcept;

// Buffers handed out and buffers released so far in the process (nil answers and nil releases
// do not count), so that tests can check that a caller releases each buffer exactly once.
std::int64_t TaskMemAllocated() noexcept;
std::int64_t TaskMemReleased() noexcept;

namespace task_memory_detail {
// Counts a buffer that one of the library's operations hands out from the system's allocator.
void CountHandedOut() noexcept;
}  // namespace task_memory_detail

}  // namespace com
