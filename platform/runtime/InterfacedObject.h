#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <utility>

#include "InterfaceEntry.h"
#include "Unknown.h"

namespace runtime {

class TObject {
 public:
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;

 protected:
  TObject() = default;
  virtual ~TObject() = default;
};

// The counted base of every class that implements interfaces.
//
// A new object has count 0: the count is 1 while its constructors run, so that handing out
// `this` as an interface cannot destroy it half-built, and Create lowers it once they have
// finished. The Release that brings the count to 0 destroys the object inside that call.
// Free destroys it directly, but only at count 0.
class TInterfacedObject : public TObject {
 public:
  // TInterfacedObject declares IUnknown; classes derived through TImplements declare more.
  using TDeclarations = TInterfacedObject;
  using TAncestor = void;
  template <Interface I>
  static constexpr bool Declares = std::same_as<I, IUnknown>;

  template <Interface I>
    requires Declares<I>
  I* Entry() noexcept {
    return &FUnknownEntry;
  }

  HRESULT QueryInterface(const TGUID& iid, void** obj);
  std::int32_t AddRef() noexcept;
  std::int32_t Release() noexcept;
  std::int32_t RefCount() const noexcept { return FRefCount.load(std::memory_order_relaxed); }

  // Destroys the object; raises EInvalidPointer, leaving the object alive and untouched,
  // when any counted reference still holds it.
  void Free();

  // How many counted objects exist right now, so that tests can see nothing outlives its owner.
  static std::int64_t LiveInstancesForTesting() noexcept;

 protected:
  TInterfacedObject() noexcept;
  ~TInterfacedObject() override;

  // The entry for iid: this class's declarations first, then each ancestor's.
  virtual void* FindInterface(const TGUID& iid) noexcept;

 private:
  friend struct TConstruction;

  std::atomic<std::int32_t> FRefCount{1};
  TInterfaceEntry<IUnknown, TInterfacedObject> FUnknownEntry{this};
};

struct TConstruction {
  static void Finish(TInterfacedObject& obj) noexcept {
    obj.FRefCount.fetch_sub(1, std::memory_order_acq_rel);
  }
};

// Creates a counted object; it comes back with count 0, held by no reference yet.
template <class T, class... Args>
  requires std::derived_from<T, TInterfacedObject>
[[nodiscard]] T* Create(Args&&... args) {
  T* obj = new T(std::forward<Args>(args)...);
  TConstruction::Finish(*obj);
  return obj;
}

}  // namespace runtime
