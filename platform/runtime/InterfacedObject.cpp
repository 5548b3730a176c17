/*
 * Counts references to an object and looks up its interfaces. QueryInterface takes an entry from
 * the virtual FindInterface and counts the reference it hands out. Release destroys the object
 * when the count falls to 0, whereas Free destroys it only if the count is already 0.
 */
#include "InterfacedObject.h"

#include "Exceptions.h"

namespace runtime {

namespace {
std::atomic<std::int64_t> liveInstances{0};
}

namespace entry_detail {
HRESULT OwnerQueryInterface(TInterfacedObject& owner, const TGUID& iid, void** obj) {
  return owner.QueryInterface(iid, obj);
}
std::int32_t OwnerAddRef(TInterfacedObject& owner) { return owner.AddRef(); }
std::int32_t OwnerRelease(TInterfacedObject& owner) { return owner.Release(); }
}  // namespace entry_detail

TInterfacedObject::TInterfacedObject() noexcept { liveInstances.fetch_add(1, std::memory_order_relaxed); }

TInterfacedObject::~TInterfacedObject() { liveInstances.fetch_sub(1, std::memory_order_relaxed); }

HRESULT TInterfacedObject::QueryInterface(const TGUID& iid, void** obj) {
  void* entry = FindInterface(iid);
  *obj = entry;
  if (entry == nullptr) return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

std::int32_t TInterfacedObject::AddRef() noexcept {
  return FRefCount.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::int32_t TInterfacedObject::Release() noexcept {
  // Acquire-release order lets the thread that deletes see what other threads wrote before their
  // own Release. The result is kept in a local because the object may be gone by the return.
  const std::int32_t count = FRefCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (count == 0) delete this;
  return count;
}

void TInterfacedObject::Free() {
  if (RefCount() != 0) throw EInvalidPointer();
  delete this;
}

std::int64_t TInterfacedObject::LiveInstancesForTesting() noexcept {
  return liveInstances.load(std::memory_order_relaxed);
}

void* TInterfacedObject::FindInterface(const TGUID& iid) noexcept {
  // The inner cast fixes the address as that of the IUnknown part before the type is lost in
  // void*.
  return iid == IIDOf<IUnknown> ? static_cast<void*>(static_cast<IUnknown*>(&FUnknownEntry)) : nullptr;
}

}  // namespace runtime
