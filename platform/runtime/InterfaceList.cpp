#include "InterfaceList.h"

#include <new>

#include "Exceptions.h"

namespace runtime {

TInterfaceList::~TInterfaceList() { Clear(); }

std::int32_t TInterfaceList::Count() const {
  std::lock_guard lock(FLock);
  return static_cast<std::int32_t>(FList.size());
}

Counted<IUnknown> TInterfaceList::Get(std::int32_t index) const {
  std::lock_guard lock(FLock);
  if (index < 0 || static_cast<std::size_t>(index) >= FList.size()) throw EListError::IndexOutOfBounds(index);
  return FList[static_cast<std::size_t>(index)];
}

std::int32_t TInterfaceList::Add(Borrowed<IUnknown> item) {
  std::lock_guard lock(FLock);
  if (FList.size() == FList.capacity()) {
    try {
      FList.reserve(FList.empty() ? 16 : FList.size() * 2);
    } catch (const std::bad_alloc&) {
      throw EOutOfMemory();
    }
  }
  FList.emplace_back(item.Get());  // cannot fail now: the room is there
  return static_cast<std::int32_t>(FList.size() - 1);
}

void TInterfaceList::Clear() {
  std::lock_guard lock(FLock);
  // By index: a Release run here may call back into the list.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0; i < FList.size(); ++i) FList[i].Clear();
  FList.clear();
}

}  // namespace runtime
