#pragma once

#include <cstddef>

namespace com {

// The task allocator: buffers that one side allocates and the other releases, such as the
// text StringFromCLSID hands out. Answers nil when memory runs out.
[[nodiscard]] void* CoTaskMemAlloc(std::size_t size) noexcept;

// Releases a buffer from CoTaskMemAlloc; nil is allowed and does nothing.
void CoTaskMemFree(void* buffer) noexcept;

}  // namespace com
