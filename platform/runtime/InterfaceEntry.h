#pragma once

#include <cstdint>

#include "Unknown.h"

namespace runtime {

class TInterfacedObject;

namespace entry_detail {
HRESULT OwnerQueryInterface(TInterfacedObject& owner, const TGUID& iid, void** obj);
std::int32_t OwnerAddRef(TInterfacedObject& owner);
std::int32_t OwnerRelease(TInterfacedObject& owner);
}  // namespace entry_detail

// One interface entry of an object: a table for interface I whose three IUnknown slots reach
// the owner's one count, so every reference to the object, through any interface, shares it.
template <Interface I>
class TInterfaceEntryBase : public I {
 public:
  explicit TInterfaceEntryBase(TInterfacedObject* owner) noexcept : FOwner(owner) {}
  TInterfaceEntryBase(const TInterfaceEntryBase&) = delete;
  TInterfaceEntryBase& operator=(const TInterfaceEntryBase&) = delete;

  HRESULT QueryInterface(const TGUID& iid, void** obj) final {
    return entry_detail::OwnerQueryInterface(*FOwner, iid, obj);
  }
  std::int32_t AddRef() final { return entry_detail::OwnerAddRef(*FOwner); }
  std::int32_t Release() final { return entry_detail::OwnerRelease(*FOwner); }

 protected:
  ~TInterfaceEntryBase() = default;
  TInterfacedObject& Owner() const noexcept { return *FOwner; }

 private:
  TInterfacedObject* FOwner;
};

// The entry that binds the slots of interface I to the methods of class C, the class that
// declares I. Each interface specialises this template, forwarding each of its slots with a
// qualified call, Self().C::Method(...), so the entry reaches the method that the name means
// in C's scope and no later override or hiding can rebind it. A specialisation keeps its
// destructor protected: an entry ends with its object, never through a pointer to it.
template <Interface I, class C>
class TInterfaceEntry;

// Helper base for those specialisations: gives the entry its owner as the declaring class.
template <Interface I, class C>
class TBoundEntry : public TInterfaceEntryBase<I> {
 public:
  using TInterfaceEntryBase<I>::TInterfaceEntryBase;

 protected:
  ~TBoundEntry() = default;
  C& Self() const noexcept { return static_cast<C&>(this->Owner()); }
};

// IUnknown has no slots of its own. Its entry is a member of the object itself, so it is final
// rather than protected.
template <class C>
class TInterfaceEntry<IUnknown, C> final : public TInterfaceEntryBase<IUnknown> {
 public:
  using TInterfaceEntryBase<IUnknown>::TInterfaceEntryBase;
};

}  // namespace runtime
