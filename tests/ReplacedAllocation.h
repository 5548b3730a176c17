// Replaces every form of the global operator new and delete by a test's own pair, so that no
// allocation escapes the test, whichever form a library uses (GoogleTest's own allocations take
// the nothrow form), and no block is freed by an allocator other than the one that made it.
// Included by one source file of a test program, which defines the pair:
//   void* TestAllocate(std::size_t size);  // throws std::bad_alloc when it fails
//   void TestDeallocate(void* block) noexcept;
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

void* TestAllocate(std::size_t size);
void TestDeallocate(void* block) noexcept;

namespace replaced_allocation {

// An over-aligned block is carved from a larger one; the larger one's address lies just before it.
inline void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  const auto align = static_cast<std::size_t>(alignment);
  auto* block = static_cast<unsigned char*>(TestAllocate(size + align + sizeof(void*)));
  unsigned char* const first = block + sizeof(void*);
  const std::size_t past = reinterpret_cast<std::uintptr_t>(first) % align;
  unsigned char* const aligned = first + (past == 0 ? 0 : align - past);
  reinterpret_cast<void**>(aligned)[-1] = block;
  return aligned;
}

inline void DeallocateAligned(void* aligned) noexcept {
  if (aligned != nullptr) TestDeallocate(static_cast<void**>(aligned)[-1]);
}

}  // namespace replaced_allocation

// These replacements are the allocator, so their own allocation and release pair with new and delete.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) { return TestAllocate(size); }
void* operator new[](std::size_t size) { return TestAllocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return TestAllocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return ::operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return replaced_allocation::AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return replaced_allocation::AllocateAligned(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  try {
    return replaced_allocation::AllocateAligned(size, alignment);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& tag) noexcept {
  return ::operator new(size, alignment, tag);
}

void operator delete(void* block) noexcept { TestDeallocate(block); }
void operator delete[](void* block) noexcept { TestDeallocate(block); }
void operator delete(void* block, std::size_t) noexcept { TestDeallocate(block); }
void operator delete[](void* block, std::size_t) noexcept { TestDeallocate(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { TestDeallocate(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { TestDeallocate(block); }
void operator delete(void* block, std::align_val_t) noexcept {
  replaced_allocation::DeallocateAligned(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
  replaced_allocation::DeallocateAligned(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
  replaced_allocation::DeallocateAligned(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
  replaced_allocation::DeallocateAligned(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  replaced_allocation::DeallocateAligned(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  replaced_allocation::DeallocateAligned(block);
}
#pragma GCC diagnostic pop
