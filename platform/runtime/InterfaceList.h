#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "Counted.h"
#include "Unknown.h"

namespace runtime {

// An ordered list of counted IUnknown references. Every operation holds the list's own lock;
// the lock is re-entrant so that a Release run under it may call back into the list.
class TInterfaceList {
 public:
  TInterfaceList() = default;
  TInterfaceList(const TInterfaceList&) = delete;
  TInterfaceList& operator=(const TInterfaceList&) = delete;
  // Clears, then disposes of the list.
  ~TInterfaceList();

  std::int32_t Count() const;

  // A new counted reference to entry `index`; EListError outside 0..Count()-1.
  Counted<IUnknown> Get(std::int32_t index) const;

  // Appends the item with a count of the list's own and returns its index. Raises
  // EOutOfMemory, with the list unchanged and the item not counted, when memory runs out.
  std::int32_t Add(Borrowed<IUnknown> item);

  // Releases the entries one by one, first to last, then leaves the list empty.
  void Clear();

 private:
  mutable std::recursive_mutex FLock;
  std::vector<Counted<IUnknown>> FList;
};

}  // namespace runtime
